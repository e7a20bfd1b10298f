#pragma once

#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTreeView;

// The folder chooser: a title label, the path of the chosen folder (which
// the user may also type), the tree of folders from the file system's root,
// "&Nova Pasta", "&OK" and "&Cancela". The file system here has no drives,
// so the tree starts at its root. It opens on the folder chosen last in
// this run, when there is one.
class TfrmSelDir : public QDialog {
  Q_OBJECT

 public:
  // `titulo` replaces the default "Selecione o diretório" when not empty;
  // the tree opens on the folder chosen last, else on `inicial` (the home
  // folder when it does not exist).
  TfrmSelDir(const QString& titulo, const QString& inicial,
             QWidget* pai = nullptr);

  // The folder chosen, without a final separator.
  QString Pasta() const;

  // Selects a folder in the tree and shows its path.
  void DefinePasta(const QString& pasta);

  // "&OK": takes a typed path that exists (refusing one that does not) and
  // remembers the folder for the next opening.
  void accept() override;

 private:
  // Keeps the selected folder in view while the tree fills in.
  void MantemPastaVisivel();
  // "&Nova Pasta": asks a name and creates the folder inside the chosen one.
  void NovaPasta();

  QLabel* lblTitulo_;
  QLineEdit* edPasta_;
  QFileSystemModel* modelo_;
  QTreeView* tvwDiretorio_;
};
