#pragma once

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLabel;
class QTreeView;

// The folder chooser: a title label, the tree of folders from the file
// system's root, "&OK" and "&Cancela". The file system here has no drives,
// so the tree starts at its root.
class TfrmSelDir : public QDialog {
  Q_OBJECT

 public:
  // `titulo` replaces the default "Selecione o diretório" when not empty;
  // the tree opens on `inicial` (the home folder when it does not exist).
  TfrmSelDir(const QString& titulo, const QString& inicial,
             QWidget* pai = nullptr);

  // The folder selected in the tree, without a final separator.
  QString Pasta() const;

  // Selects a folder in the tree.
  void DefinePasta(const QString& pasta);

 private:
  // Keeps the selected folder in view while the tree fills in.
  void MantemPastaVisivel();

  QLabel* lblTitulo_;
  QFileSystemModel* modelo_;
  QTreeView* tvwDiretorio_;
};
