/*
 * Builds the backup window's single panel for its mode and runs the backup or the restore through
 * the quv core, acting as that core's progress sink. The constructor builds either MontaBackup or
 * MontaRestauracao, so only that mode's fields exist and the other mode's pointers stay null. Gera
 * and Restaura show a wait cursor around a blocking core call, during which Rotulo and Barra
 * repaint the label and bar. Conclui then closes the window with accept or reject, or leaves it
 * open when the operation stopped before it began.
 */
#include "backup/gui/TfrmCopiaSeguranca.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"

namespace {

QToolButton* BotaoPasta(const char* nome) {
  auto* botao = new QToolButton;
  botao->setObjectName(nome);
  botao->setText("...");
  return botao;
}

// A panel: the caption over the path, its button beside, the command below.
QFrame* Painel(const char* nome, const QString& legenda, QLineEdit* caminho,
               QToolButton* escolhe, QPushButton* comando) {
  auto* painel = new QFrame;
  painel->setObjectName(nome);
  painel->setFrameShape(QFrame::StyledPanel);
  auto* grade = new QGridLayout(painel);
  grade->addWidget(new QLabel(legenda), 0, 0, 1, 2);
  grade->addWidget(caminho, 1, 0);
  grade->addWidget(escolhe, 1, 1);
  grade->addWidget(comando, 2, 0, 1, 2, Qt::AlignRight);
  return painel;
}

// Where the archive is proposed at first.
QString CaminhoInicial() {
  // The home folder joined with the archive's default name, shown with the platform's separators.
  return QDir::toNativeSeparators(QDir::homePath() + "/" + quv::kArquivoCopia);
}

// The window's message boxes; the success of a backup also tells where the
// archive was written.
class InteracaoCopia : public InteracaoQt {
 public:
  InteracaoCopia(QWidget* janela, const QString& arquivo)
      : InteracaoQt(janela), arquivo_(arquivo) {}

  // Only an informational message with a known archive path gets the path appended. Warnings,
  // errors and an empty path pass through unchanged. The path is converted to Windows-1252 to
  // match the core's message text.
  void Mensagem(quv::TipoMensagem tipo, const std::string& texto) override {
    if (tipo != quv::TipoMensagem::Informacao || arquivo_.isEmpty()) {
      InteracaoQt::Mensagem(tipo, texto);
      return;
    }
    InteracaoQt::Mensagem(
        tipo, texto + "\r\rArquivo gravado em:\r" + ParaCp1252(arquivo_));
  }

 private:
  QString arquivo_;
};

}  // namespace

TfrmCopiaSeguranca::TfrmCopiaSeguranca(ModoCopia modo, quv::TDataMod& dados,
                                       quv::ParametrosSistema& parametros,
                                       QWidget* pai)
    : QDialog(pai), dados_(dados), parametros_(parametros) {
  setObjectName("TfrmCopiaSeguranca");
  setWindowTitle(modo == ModoCopia::Gerar
                     ? QString::fromUtf8("Gerar Cópia de Segurança")
                     : QString::fromUtf8("Restaurar Cópia de Segurança"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  gauge_ = new QProgressBar;
  gauge_->setObjectName("Gauge1");
  gauge_->setValue(0);
  lblTitProgresso_ = new QLabel;
  lblTitProgresso_->setObjectName("lblTitProgresso");
  auto* layout = new QVBoxLayout(this);
  // Only the chosen mode's panel is built, so the other mode's line edit and button pointers stay
  // null and must not be touched.
  layout->addWidget(modo == ModoCopia::Gerar ? MontaBackup()
                                             : MontaRestauracao());
  layout->addWidget(lblTitProgresso_);
  layout->addWidget(gauge_);
  setMinimumWidth(460);
}

QFrame* TfrmCopiaSeguranca::MontaBackup() {
  edPathBkp_ = new QLineEdit(CaminhoInicial());
  edPathBkp_->setObjectName(quv::kEdPathBkp);
  edPathBkp_->setToolTip(QString::fromUtf8(
      "Digite o caminho do arquivo ou escolha a pasta com o botão ao lado."));
  auto* escolhe = BotaoPasta("btbnDirDestino");
  auto* gerar = BotaoComando("&Gerar", "btnGerar");
  connect(escolhe, &QToolButton::clicked, this,
          &TfrmCopiaSeguranca::EscolheDestino);
  // A typed path was not asked about: "&Gerar" asks before replacing it.
  connect(edPathBkp_, &QLineEdit::textEdited, this,
          [this] { substituicaoConfirmada_ = false; });
  connect(gerar, &QPushButton::clicked, this, &TfrmCopiaSeguranca::Gera);
  return Painel("pnlBackUp", "Destino", edPathBkp_, escolhe, gerar);
}

QFrame* TfrmCopiaSeguranca::MontaRestauracao() {
  edPathOrigem_ = new QLineEdit(CaminhoInicial());
  edPathOrigem_->setObjectName(quv::kEdPathOrigem);
  edPathOrigem_->setToolTip(QString::fromUtf8(
      "Digite o caminho do arquivo ou escolha-o com o botão ao lado."));
  auto* escolhe = BotaoPasta("btbnDirOrigem");
  btnRestaurar_ = BotaoComando("&Restaurar", "btnRestaurar");
  // The field already proposes a path, but restore stays off until a non-blank path is typed or a
  // file is picked in the dialog.
  btnRestaurar_->setEnabled(false);
  connect(escolhe, &QToolButton::clicked, this,
          &TfrmCopiaSeguranca::EscolheOrigem);
  connect(edPathOrigem_, &QLineEdit::textEdited, this, [this] {
    btnRestaurar_->setEnabled(!edPathOrigem_->text().trimmed().isEmpty());
  });
  connect(btnRestaurar_, &QPushButton::clicked, this,
          &TfrmCopiaSeguranca::Restaura);
  return Painel("pnlRestaura", "Origem", edPathOrigem_, escolhe, btnRestaurar_);
}

void TfrmCopiaSeguranca::EscolheDestino() {
  InteracaoQt interacao(this);
  std::string caminho;
  quv::EscolheDestinoCopia(interacao, caminho);
  // The core answers in the local 8-bit encoding. An empty answer empties the field and clears the
  // replacement confirmation.
  const QString arquivo = QString::fromLocal8Bit(caminho.c_str());
  edPathBkp_->setText(arquivo);
  // Choosing a folder that holds an archive already asked about replacing it.
  substituicaoConfirmada_ = !arquivo.isEmpty() && QFileInfo::exists(arquivo);
}

void TfrmCopiaSeguranca::EscolheOrigem() {
  QString arquivo = QFileDialog::getOpenFileName(
      this, QString(), QDir::homePath() + "/" + quv::kArquivoCopia,
      QString::fromUtf8("Arquivos de Cópia de Segurança (*.quv)"));
  // A cancelled dialog leaves both the field and the button as they were.
  if (arquivo.isEmpty()) return;
  edPathOrigem_->setText(QDir::toNativeSeparators(arquivo));
  btnRestaurar_->setEnabled(true);
}

void TfrmCopiaSeguranca::Gera() {
  const std::string destino =
      quv::DestinoDigitado(edPathBkp_->text().toLocal8Bit().toStdString());
  // The field shows the archive a typed folder stands for.
  if (!destino.empty())
    edPathBkp_->setText(QString::fromLocal8Bit(destino.c_str()));
  // Built after the field is rewritten, so a success message names the path the field now shows.
  InteracaoCopia interacao(this, edPathBkp_->text());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The call runs synchronously on the GUI thread. The override cursor is popped only after it
  // returns, whatever its result.
  quv::ResultadoCopia resultado = quv::GeraCopiaSeguranca(
      dados_, destino, interacao, *this,
      substituicaoConfirmada_ ? quv::SubstituicaoArquivo::JaConfirmada
                              : quv::SubstituicaoArquivo::Pergunta);
  QApplication::restoreOverrideCursor();
  Conclui(resultado);
}

void TfrmCopiaSeguranca::Restaura() {
  InteracaoQt interacao(this);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  quv::ResultadoCopia resultado = quv::RestauraCopiaSeguranca(
      dados_, edPathOrigem_->text().toLocal8Bit().toStdString(), parametros_,
      interacao, *this);
  QApplication::restoreOverrideCursor();
  Conclui(resultado);
}

void TfrmCopiaSeguranca::Conclui(quv::ResultadoCopia resultado) {
  // An interrupted operation keeps the window open and the previous result, so the user can change
  // the path and try again.
  if (resultado == quv::ResultadoCopia::Interrompida) return;
  resultado_ = resultado;
  if (resultado == quv::ResultadoCopia::Concluida)
    accept();
  else
    reject();
}

void TfrmCopiaSeguranca::Rotulo(const std::string& texto) {
  lblTitProgresso_->setText(DoCp1252(texto));
  // Lets the label repaint during the blocking operation while keeping clicks and keys from
  // starting another one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmCopiaSeguranca::Barra(long posicao, long maximo) {
  // The maximum is set first because the bar ignores a value outside its current range. The long
  // values are narrowed to int.
  gauge_->setMaximum(static_cast<int>(maximo));
  gauge_->setValue(static_cast<int>(posicao));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
