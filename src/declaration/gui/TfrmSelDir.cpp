#include "declaration/gui/TfrmSelDir.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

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
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelo_->setRootPath(QDir::rootPath());
  tvwDiretorio_ = new QTreeView(this);
  tvwDiretorio_->setObjectName("tvwDiretorio");
  tvwDiretorio_->setModel(modelo_);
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
  DefinePasta(QDir(inicial).exists() && !inicial.isEmpty() ? inicial
                                                           : QDir::homePath());
}

QString TfrmSelDir::Pasta() const {
  QModelIndex atual = tvwDiretorio_->currentIndex();
  return atual.isValid() ? modelo_->filePath(atual) : QString();
}

void TfrmSelDir::DefinePasta(const QString& pasta) {
  QModelIndex indice = modelo_->index(QDir(pasta).absolutePath());
  tvwDiretorio_->setCurrentIndex(indice);
  tvwDiretorio_->scrollTo(indice);
  tvwDiretorio_->expand(indice);
}
