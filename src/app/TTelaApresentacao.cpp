/*
 * Builds the main window and handles its first show and its close. The constructor gives every
 * command object a context that refers to this window's data, settings, parameters, interaction
 * and recarrega callback. It then builds the menu, the tool panel and the background, and loads
 * the parameters into the panel. On the first show, the new-version notice and the
 * first-activation checks are queued. Every close shuts the database.
 */
#include "app/TTelaApresentacao.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "app/PainelFerramentas.h"
#include "app/fundo.h"
#include "data/abertura.h"
#include "gui/ajuda.h"
#include "params/aviso_versao.h"

// Members are initialised in the header's order, so parametros_ and interacao_ exist before the
// command objects receive contexts that refer to them.
TTelaApresentacao::TTelaApresentacao(quv::TDataMod& dados,
                                     const quv::Configuracao& configuracao,
                                     QWidget* parent)
    : QMainWindow(parent),
      dados_(dados),
      configuracao_(configuracao),
      interacao_(this, dados, parametros_),
      cadastro_(Contexto()),
      arquivo_(Contexto()),
      impressao_(Contexto()),
      programa_(Contexto()),
      verificacoes_(Contexto()) {
  setObjectName("TelaApresentacao");
  DefineAjuda(this, kAjudaPrincipal);
  setWindowTitle("QUV Windows");
  MontaMenu();
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  painel_ = MontaPainel();
  layout->addWidget(painel_);
  layout->addWidget(new Fundo(central), 1);
  setCentralWidget(central);
  // This call must follow MontaPainel, because CarregaParametros writes through painel_.
  CarregaParametros();
}

ContextoComandos TTelaApresentacao::Contexto() {
  // recarrega calls back into CarregaParametros, so a command that saves parameters also refreshes
  // the three panel labels.
  return {dados_,     configuracao_, parametros_,
          interacao_, this,          [this] { CarregaParametros(); }};
}

void TTelaApresentacao::CarregaParametros() {
  parametros_ = quv::CarregaParametros(dados_.banco());
  painel_->MostraRotulos(quv::MontaRotulos(parametros_));
}

bool TTelaApresentacao::PrimeiraAtivacao() {
  return verificacoes_.PrimeiraAtivacao();
}

void TTelaApresentacao::AvisaNovaVersao() {
  const quv::AvisoNovaVersao aviso =
      quv::AvisoVersao(parametros_, configuracao_);
  // downloadNovaVersao_ is created by MontaMenuFerramentas during construction; this call only
  // shows or hides it.
  downloadNovaVersao_->setVisible(aviso.mostraDownload);
  if (!aviso.mensagem.empty())
    interacao_.Mensagem(quv::TipoMensagem::Informacao, aviso.mensagem);
}

void TTelaApresentacao::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (mostrado_) return;
  mostrado_ = true;
  // The notice and the checks open modal windows: they run once the window
  // is on the screen.
  QMetaObject::invokeMethod(
      this,
      [this] {
        AvisaNovaVersao();
        // A failed check closes the window, which goes through closeEvent and shuts the database.
        if (!PrimeiraAtivacao()) close();
      },
      Qt::QueuedConnection);
}

void TTelaApresentacao::closeEvent(QCloseEvent* evento) {
  quv::FechaBase(dados_);
  evento->accept();
}
