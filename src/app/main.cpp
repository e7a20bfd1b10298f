/*
 * Starts the desktop program. The arguments are read twice: once from argv before Qt starts, so
 * usage is answered without a display, and again from the QApplication after Qt has taken its own
 * options, this time refusing unknown ones. Then the screen is checked, a splash window is shown
 * while the data folder opens, and on failure RecusaAbertura tells why and the program ends with
 * status 1. On success the settings are loaded, the main window is built, the splash closes,
 * settings warnings are shown and the event loop runs.
 */
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <iostream>
#include <string>
#include <vector>

#include "app/TTelaApresentacao.h"
#include "app/TfrmQUVSplash.h"
#include "app/aplicacao.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "base/literal_cp1252.h"
#include "data/QuvDataModule.h"
#include "data/abertura_pasta.h"
#include "gui/interacao_qt.h"
#include "gui/teclado_qt.h"
#include "params/configuracao.h"

using quv::operator""_cp;

namespace {

// The arguments Qt left to the program.
std::vector<std::string> ArgumentosDoPrograma(const QApplication& app) {
  std::vector<std::string> argumentos;
  const QStringList todos = app.arguments();
  // Index 0 is the program's name.
  for (qsizetype i = 1; i < todos.size(); ++i)
    argumentos.push_back(todos.at(i).toStdString());
  return argumentos;
}

void Erro(const char* texto) {
  QMessageBox::critical(nullptr, "Erro", QString::fromUtf8(texto));
}

// Whether the primary screen is large enough, with the message when not.
bool TelaAtende() {
  const QScreen* tela = QGuiApplication::primaryScreen();
  // No primary screen counts as a screen that is too small.
  if (tela != nullptr && TelaSuficiente(tela->size().width(),
                                        tela->size().height(), tela->depth()))
    return true;
  Erro(kMensagemResolucao);
  return false;
}

// One message for the lines of the settings file that were not used.
void AvisaConfiguracao(const quv::Configuracao& configuracao,
                       InteracaoQt& interacao) {
  if (configuracao.avisos.empty()) return;
  std::string texto;
  // Each warning ends with "\r", the line break the program's other messages use.
  for (const std::string& aviso : configuracao.avisos) texto += aviso + "\r";
  interacao.Mensagem(quv::TipoMensagem::Atencao, texto);
}

// What the program says when the data folder cannot be opened, before it
// ends.
void RecusaAbertura(const quv::PastaDeDados& abertura, const std::string& pasta,
                    InteracaoQt& interacao) {
  switch (abertura.situacao) {
    case quv::SituacaoAbertura::PastaRecusada:
      interacao.Mensagem(
          quv::TipoMensagem::Erro,
          MensagemPastaRecusada(abertura.trava->situacao(), pasta));
      return;
    case quv::SituacaoAbertura::BaseRecusada:
      // The specific reason, when there is one, comes before the generic message.
      if (!abertura.motivo.empty())
        interacao.Mensagem(quv::TipoMensagem::Erro, abertura.motivo);
      interacao.Mensagem(quv::TipoMensagem::Erro,
                         "Erro na abertura da base de dados.\rO aplicativo "
                         "será finalizado."_cp);
      return;
    // Every other situation that is not an open folder gets the conversion message.
    default:
      interacao.Mensagem(quv::TipoMensagem::Erro,
                         "Erro na conversão de dados.\rO aplicativo será "_cp
                         "finalizado.");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Usage is answered before Qt needs a display.
  if (auto saida = RespondeLinhaComando(
          LeLinhaComando({argv + 1, argv + argc}, OutrosArgumentos::Ignorar),
          std::cout, std::cerr))
    return *saida;
  FormatosDoSistemaEmPortugues();
  AplicacaoQuv app(argc, argv);
  const LinhaComandoQuv linha =
      LeLinhaComando(ArgumentosDoPrograma(app), OutrosArgumentos::Recusar);
  if (auto saida = RespondeLinhaComando(linha, std::cout, std::cerr))
    return *saida;
  app.setApplicationName("QUV Windows");
  TraduzTextosQt(app);
  AjustaDialogosDeArquivo(app);
  InstalaTeclado(app);
  // Status 1 is "the program could not open or go on".
  if (!TelaAtende()) return 1;
  const std::string pasta = quv::PastaDados(linha.pasta);
  InteracaoQt interacao;
  auto splash = std::make_unique<TfrmQUVSplash>();
  splash->show();
  // repaint() and processEvents() make the splash appear before the opening blocks.
  splash->repaint();
  app.processEvents();
  quv::PedidoAbertura pedido;
  pedido.uso = quv::UsoPasta::Programa;
  pedido.espera = kEsperaComando;
  quv::PastaDeDados abertura = quv::AbrePastaDeDados(pasta, pedido, interacao);
  if (!abertura.Aberta()) {
    // The splash goes away first so the error messages are not hidden behind it.
    splash.reset();
    RecusaAbertura(abertura, pasta, interacao);
    return 1;
  }
  const quv::Configuracao configuracao = quv::CarregaConfiguracao();
  TTelaApresentacao janela(*abertura.dados, configuracao);
  // The splash stays up while the main window is built, and the settings warnings wait until it is
  // gone.
  splash.reset();
  AvisaConfiguracao(configuracao, interacao);
  // The geometry is set to the available screen area before maximising.
  janela.setGeometry(janela.screen()->availableGeometry());
  janela.showMaximized();
  return app.exec();
}
