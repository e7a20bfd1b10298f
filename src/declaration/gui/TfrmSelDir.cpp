/*
 * A modal folder chooser built on a QFileSystemModel rooted at the file system root. It shows only
 * folders, in a single unlabelled column. The constructor selects the starting folder and then
 * keeps it centred while the tree loads, until the user acts on the tree. Pasta reads back the
 * selected folder's path.
 */
#include "declaration/gui/TfrmSelDir.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>

TfrmSelDir::TfrmSelDir(const QString& titulo, const QString& inicial,
                       QWidget* pai)
    : QDialog(pai) {
  setObjectName("frmSelDir");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblTitulo_ = new QLabel(
      titulo.isEmpty() ? QString::fromUtf8("Selecione o diretório") : titulo,
      this);
  lblTitulo_->setObjectName("lblTitulo");
  lblTitulo_->setWordWrap(true);
  modelo_ = new QFileSystemModel(this);
  // Only folders and drives are listed; "." and ".." are left out.
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelo_->setRootPath(QDir::rootPath());
  tvwDiretorio_ = new QTreeView(this);
  tvwDiretorio_->setObjectName("tvwDiretorio");
  tvwDiretorio_->setModel(modelo_);
  // Column 0 is the name; the other model columns (size, type, date) are hidden.
  for (int coluna = 1; coluna < modelo_->columnCount(); ++coluna)
    tvwDiretorio_->hideColumn(coluna);
  tvwDiretorio_->header()->hide();
  auto* ok = new QPushButton(QString::fromUtf8("&OK"), this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* cancela = new QPushButton(QString::fromUtf8("&Cancela"), this);
  cancela->setObjectName("btnCancela");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(ok);
  botoes->addWidget(cancela);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitulo_);
  layout->addWidget(new QLabel(QString::fromUtf8("Diretório"), this));
  layout->addWidget(tvwDiretorio_, 1);
  layout->addLayout(botoes);
  resize(440, 420);
  // The isEmpty test is needed because QDir("") is the current folder, which exists. An empty
  // inicial therefore opens the home folder, not the working directory.
  DefinePasta(QDir(inicial).exists() && !inicial.isEmpty() ? inicial
                                                           : QDir::homePath());
  tvwDiretorio_->setFocus();
  // This must come after DefinePasta so there is a current index to keep in view.
  MantemPastaVisivel();
}

void TfrmSelDir::MantemPastaVisivel() {
  // The folders load in the background and push the chosen one down as they
  // arrive; the current folder is kept in view until the user scrolls,
  // opens or closes a branch, or clicks in the tree.
  const auto mostra = [this] {
    tvwDiretorio_->scrollTo(tvwDiretorio_->currentIndex(),
                            QAbstractItemView::PositionAtCenter);
  };
  // Queued, so the scroll happens after the view has taken in the new rows or layout.
  const std::array acompanha{connect(modelo_, &QFileSystemModel::rowsInserted,
                                     this, mostra, Qt::QueuedConnection),
                             connect(modelo_, &QFileSystemModel::layoutChanged,
                                     this, mostra, Qt::QueuedConnection)};
  // The connection handles are captured by value. Each later trigger runs solta again, and
  // disconnecting an already broken connection just returns false.
  auto solta = [this, acompanha] {
    for (const auto& ligacao : acompanha) disconnect(ligacao);
  };
  connect(tvwDiretorio_, &QTreeView::expanded, this, solta);
  connect(tvwDiretorio_, &QTreeView::collapsed, this, solta);
  connect(tvwDiretorio_, &QTreeView::pressed, this, solta);
  // actionTriggered fires only for user actions on the scroll bar, not for the scrollTo calls, so
  // the window's own scrolling does not release the tracking.
  connect(tvwDiretorio_->verticalScrollBar(), &QAbstractSlider::actionTriggered,
          this, solta);
}

QString TfrmSelDir::Pasta() const {
  QModelIndex atual = tvwDiretorio_->currentIndex();
  // With no valid selection the result is an empty string.
  return atual.isValid() ? modelo_->filePath(atual) : QString();
}

void TfrmSelDir::DefinePasta(const QString& pasta) {
  QModelIndex indice = modelo_->index(QDir(pasta).absolutePath());
  tvwDiretorio_->setCurrentIndex(indice);
  tvwDiretorio_->scrollTo(indice);
  tvwDiretorio_->expand(indice);
}
