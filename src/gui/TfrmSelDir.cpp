/*
 * A folder picker over a QFileSystemModel that shows only directories, in a single column. The
 * tree and the edit field stay in step: the tree's current folder fills the field, and Enter on an
 * existing typed path selects it in the tree. Pasta() prefers the typed text. accept checks the
 * result and keeps it in a static shared by the whole process. The next dialog opens on that
 * folder, ahead of the `inicial` passed in.
 */
#include "gui/TfrmSelDir.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <array>

namespace {

// The folder chosen last in this run.
QString& UltimaPasta() {
  // A function-local static: one value per process, empty until the first accepted choice.
  static QString pasta;
  return pasta;
}

}  // namespace

TfrmSelDir::TfrmSelDir(const QString& titulo, const QString& inicial,
                       QWidget* pai)
    : QDialog(pai) {
  setObjectName("frmSelDir");
  // Only a title and a close button; no minimize, maximize or help button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblTitulo_ = new QLabel(
      titulo.isEmpty() ? QString::fromUtf8("Selecione o diretório") : titulo,
      this);
  lblTitulo_->setObjectName("lblTitulo");
  lblTitulo_->setWordWrap(true);
  modelo_ = new QFileSystemModel(this);
  // Directories and drives only, without files and without the . and .. entries.
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  modelo_->setRootPath(QDir::rootPath());
  tvwDiretorio_ = new QTreeView(this);
  tvwDiretorio_->setObjectName("tvwDiretorio");
  tvwDiretorio_->setModel(modelo_);
  // Hides every column except the name.
  for (int coluna = 1; coluna < modelo_->columnCount(); ++coluna)
    tvwDiretorio_->hideColumn(coluna);
  tvwDiretorio_->header()->hide();
  edPasta_ = new QLineEdit(this);
  edPasta_->setObjectName("edPasta");
  connect(
      tvwDiretorio_->selectionModel(), &QItemSelectionModel::currentChanged,
      this, [this](const QModelIndex& atual) {
        // Runs for clicks, keyboard moves and DefinePasta alike.
        edPasta_->setText(QDir::toNativeSeparators(modelo_->filePath(atual)));
      });
  connect(edPasta_, &QLineEdit::returnPressed, this, [this] {
    // A path that does not exist is ignored without a message.
    if (QDir(edPasta_->text()).exists()) DefinePasta(edPasta_->text());
  });
  auto* nova = new QPushButton(QString::fromUtf8("&Nova Pasta"), this);
  nova->setObjectName("btnNovaPasta");
  // Without autoDefault, a focused Nova Pasta or Cancela button does not take over Enter from OK.
  nova->setAutoDefault(false);
  connect(nova, &QPushButton::clicked, this, &TfrmSelDir::NovaPasta);
  auto* ok = new QPushButton(QString::fromUtf8("&OK"), this);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  auto* cancela = new QPushButton(QString::fromUtf8("&Cancela"), this);
  cancela->setObjectName("btnCancela");
  cancela->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &TfrmSelDir::accept);
  connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(nova);
  botoes->addStretch();
  botoes->addWidget(ok);
  botoes->addWidget(cancela);
  auto* rotuloPasta = new QLabel(QString::fromUtf8("&Pasta:"), this);
  rotuloPasta->setBuddy(edPasta_);
  auto* linhaPasta = new QHBoxLayout;
  linhaPasta->addWidget(rotuloPasta);
  linhaPasta->addWidget(edPasta_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitulo_);
  layout->addLayout(linhaPasta);
  layout->addWidget(new QLabel(QString::fromUtf8("Diretório"), this));
  layout->addWidget(tvwDiretorio_, 1);
  layout->addLayout(botoes);
  resize(480, 440);
  QString abertura = UltimaPasta();
  // The order of choice is the last folder chosen, if it still exists, then `inicial`, then the
  // home folder. The isEmpty check matters because QDir("") refers to the current directory, which
  // exists.
  if (abertura.isEmpty() || !QDir(abertura).exists()) abertura = inicial;
  DefinePasta(QDir(abertura).exists() && !abertura.isEmpty()
                  ? abertura
                  : QDir::homePath());
  QWidget::setTabOrder(edPasta_, tvwDiretorio_);
  QWidget::setTabOrder(tvwDiretorio_, nova);
  QWidget::setTabOrder(nova, ok);
  QWidget::setTabOrder(ok, cancela);
  tvwDiretorio_->setFocus();
  // Called after DefinePasta, so currentIndex is the opening folder.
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
  // Both connections are queued, so the scroll runs after the view has handled the new rows. They
  // are kept so that solta can cut them.
  const std::array acompanha{connect(modelo_, &QFileSystemModel::rowsInserted,
                                     this, mostra, Qt::QueuedConnection),
                             connect(modelo_, &QFileSystemModel::layoutChanged,
                                     this, mostra, Qt::QueuedConnection)};
  // Captures the connections by value. After the first call, further calls disconnect nothing and
  // do no harm.
  auto solta = [acompanha] {
    for (const auto& ligacao : acompanha) disconnect(ligacao);
  };
  connect(tvwDiretorio_, &QTreeView::expanded, this, solta);
  connect(tvwDiretorio_, &QTreeView::collapsed, this, solta);
  connect(tvwDiretorio_, &QTreeView::pressed, this, solta);
  connect(tvwDiretorio_->verticalScrollBar(), &QAbstractSlider::actionTriggered,
          this, solta);
}

// Typed text wins after trimming and cleaning, so "C:\dados\" becomes "C:/dados". Otherwise the
// tree's current folder is used, or an empty string when there is none.
QString TfrmSelDir::Pasta() const {
  const QString digitada =
      QDir::fromNativeSeparators(edPasta_->text().trimmed());
  if (!digitada.isEmpty()) return QDir::cleanPath(digitada);
  QModelIndex atual = tvwDiretorio_->currentIndex();
  return atual.isValid() ? modelo_->filePath(atual) : QString();
}

void TfrmSelDir::accept() {
  const QString pasta = Pasta();
  // An empty or nonexistent path keeps the dialog open and sends focus back to the field.
  if (pasta.isEmpty() || !QDir(pasta).exists()) {
    QMessageBox::critical(this, "ERRO",
                          QString::fromUtf8("Diretório inválido ou vazio."));
    edPasta_->setFocus(Qt::OtherFocusReason);
    return;
  }
  UltimaPasta() = pasta;
  QDialog::accept();
}

void TfrmSelDir::NovaPasta() {
  const QString pai = Pasta();
  // Without a valid parent folder, nothing happens and no message is shown.
  if (pai.isEmpty() || !QDir(pai).exists()) return;
  QInputDialog pergunta(this);
  pergunta.setObjectName("dlgNovaPasta");
  pergunta.setWindowTitle(QString::fromUtf8("Nova Pasta"));
  pergunta.setLabelText(QString::fromUtf8("Nome da nova pasta:"));
  pergunta.setOkButtonText(QString::fromUtf8("&OK"));
  pergunta.setCancelButtonText(QString::fromUtf8("&Cancela"));
  if (pergunta.exec() != QDialog::Accepted) return;
  const QString nome = pergunta.textValue().trimmed();
  if (nome.isEmpty()) return;
  // Names containing '/', or equal to "." or "..", are refused with the same message as a failed
  // mkdir.
  if (nome.contains('/') || nome == "." || nome == ".." ||
      !QDir(pai).mkdir(nome)) {
    QMessageBox::critical(
        this, "Erro",
        QString::fromUtf8("Não foi possível criar a pasta %1.").arg(nome));
    return;
  }
  // The new folder becomes the current one, which also puts its path in the field.
  DefinePasta(QDir(pai).filePath(nome));
}

void TfrmSelDir::DefinePasta(const QString& pasta) {
  // Made absolute, so a relative path resolves against the current directory before the model is
  // searched.
  const QString absoluta = QDir(pasta).absolutePath();
  QModelIndex indice = modelo_->index(absoluta);
  tvwDiretorio_->setCurrentIndex(indice);
  tvwDiretorio_->scrollTo(indice);
  tvwDiretorio_->expand(indice);
  edPasta_->setText(QDir::toNativeSeparators(absoluta));
}
