/*
 * Builds the main window's file commands as closures that capture `this`, so each runs against the
 * stored context whenever the menu or tool bar fires it. Several begin by asking for a declaration
 * file, then hand it to a loader, viewer or converter. Generation and conversion end, once the
 * user answers yes, in ExecutaAnaliseLinhas over the lines they produced. Every window opened here
 * gets its code chooser from ConsultaCodigos, and file names reach the lower layers through
 * QFile::encodeName.
 */
#include "app/ComandosArquivo.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QToolButton>
#include <utility>

#include "app/janela_pendencias.h"
#include "app/selecao_arquivo.h"
#include "declaration/consulta/ModeloConsultaArquivo.h"
#include "declaration/conversao/conversao_layout_acerto.h"
#include "declaration/geracao/comando_geracao.h"
#include "declaration/gui/InteracaoAnaliseQt.h"
#include "declaration/gui/TConsArq.h"
#include "declaration/gui/TLocSequencia.h"
#include "declaration/gui/TUnifica.h"
#include "declaration/layout/layout.h"
#include "gui/texto_qt.h"
#include "registers/gui/janelas_consulta.h"

ComandosArquivo::ComandosArquivo(ContextoComandos contexto)
    : contexto_(std::move(contexto)) {}

// Called each time a window opens rather than stored, so each window gets its own chooser over the
// context's data module and parameters.
ConsultaCodigoQt ComandosArquivo::ConsultaCodigos() const {
  return ConsultaNasTabelas(contexto_.dados, contexto_.parametros);
}

std::function<void()> ComandosArquivo::ComandoAnalisador() {
  // The closure captures `this`, so this object must outlive the returned function as well as the
  // context.
  return [this] {
    QString arquivo;
    // Cancelling the file choice ends the command without any message.
    if (!SelecionaArquivoDeclaracao(contexto_.janela, arquivo)) return;
    // encodeName turns the chosen name into the file system's local 8-bit encoding before it
    // becomes a std::string path.
    ExecutaAnalisador(contexto_.dados, contexto_.parametros,
                      QFile::encodeName(arquivo).toStdString(),
                      ConsultaCodigos(), contexto_.janela);
  };
}

std::function<void()> ComandosArquivo::ComandoConsulta() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(contexto_.janela, arquivo)) return;
    InteracaoQt interacao(nullptr, ConsultaCodigos());
    quv::ModeloConsultaArquivo modelo(
        contexto_.dados.referencias(),
        {contexto_.parametros.Competencia, contexto_.parametros.SalarioMinimo},
        interacao);
    // A false result ends the command before the viewer opens.
    if (!modelo.CarregaConsulta(QFile::encodeName(arquivo).toStdString()))
      return;
    QWidget* janela = contexto_.janela;
    // Captures the window pointer rather than `this`, binding the main window as parent so the
    // viewer can search its lines by sequence.
    auto localiza = [janela](const std::vector<std::string>& linhas, int atual,
                             int ultimo) {
      return LocalizaSequencia(linhas, atual, ultimo, janela);
    };
    MostraConsultaArquivo(
        modelo, localiza,
        [this, arquivo](const std::vector<std::string>& linhas,
                        const std::string&) {
          AnalisaCorrigido(linhas, arquivo);
        },
        janela);
  };
}

// The corrected lines are analysed in memory under the file's name; the
// analysis saves the correct file where the user chooses.
void ComandosArquivo::AnalisaCorrigido(const std::vector<std::string>& linhas,
                                       const QString& arquivo) {
  // The analysis receives a local copy, not the viewer's const vector.
  std::vector<std::string> corrigidas = linhas;
  quv::PedidoAnalise pedido;
  // The title is the chosen path with native separators, converted to CP-1252.
  pedido.titulo = ParaCp1252(QDir::toNativeSeparators(arquivo));
  // Corrected lines are analysed with the current layout length, kTamanhoAtual.
  ExecutaAnaliseLinhas(contexto_.dados, contexto_.parametros, corrigidas,
                       quv::kTamanhoAtual, pedido, ConsultaCodigos(),
                       contexto_.janela);
}

// "Unificar Arquivos": each file is chosen as the analyser's are.
std::function<void()> ComandosArquivo::ComandoUnifica() {
  return [this] {
    QWidget* janela = contexto_.janela;
    // The chooser asks for one file per call with the main window as parent, so the unification
    // window can call it once for each file.
    MostraUnificacao(
        contexto_.dados, contexto_.parametros,
        [janela](QString& arquivo) {
          return SelecionaArquivoDeclaracao(janela, arquivo);
        },
        ConsultaCodigos(), janela);
  };
}

bool ComandosArquivo::AnalisaAgora() {
  // Yes returns true; any other answer shows the cancellation as an error message and returns
  // false.
  if (contexto_.interacao.Pergunta(quv::kPerguntaAnalisa)) return true;
  contexto_.interacao.Mensagem(quv::TipoMensagem::Erro, quv::kGeracaoCancelada);
  return false;
}

// "Converter Layout do Arquivo de Acerto": an older correction file rebuilt
// from the register, then analysed when the user asks.
std::function<void()> ComandosArquivo::ComandoConverteLayout() {
  return [this] {
    QString arquivo;
    if (!SelecionaArquivoDeclaracao(contexto_.janela, arquivo)) return;
    // The interaction receives an empty line set; the converted lines exist only after
    // ConverteArquivoLayoutAcerto returns.
    const quv::LinhasArquivo semLinhas;
    InteracaoAnaliseQt interacao(contexto_.dados, contexto_.parametros, nullptr,
                                 semLinhas, ConsultaCodigos());
    quv::ConversaoLayout conversao = quv::ConverteArquivoLayoutAcerto(
        contexto_.dados, QFile::encodeName(arquivo).toStdString(),
        contexto_.parametros.CompetenciaMesAno, interacao);
    // Any situation other than Convertido ends the command without the question whether to
    // analyse.
    if (conversao.situacao != quv::ConversaoLayout::Situacao::Convertido)
      return;
    if (!AnalisaAgora()) return;
    // Unlike generation, converted lines are analysed with their own length, conversao.tamanho,
    // under a request marked as coming from Conversao.
    quv::PedidoAnalise pedido{quv::kTituloConvertido,
                              quv::OrigemLinhas::Conversao, false};
    ExecutaAnaliseLinhas(contexto_.dados, contexto_.parametros,
                         conversao.linhas, conversao.tamanho, pedido,
                         ConsultaCodigos(), contexto_.janela);
  };
}

std::function<void()> ComandosArquivo::ComandoGeraArquivo(
    quv::TipoGeracao tipo) {
  return [this, tipo] {
    // From the menu as from the tool bar, the command's button shows down
    // while it runs.
    auto* botao = contexto_.janela->findChild<QToolButton*>(
        tipo == quv::TipoGeracao::Dovra ? "spbtnGerarArq" : "spbtnArqAcerto");
    // Records whether this run pressed the button, so the guard releases only a button it pressed
    // itself; a missing button or one already down is left alone.
    const bool pressionado = botao != nullptr && !botao->isDown();
    if (pressionado) botao->setDown(true);
    // The guard releases the button on every return path, including the early returns after a
    // refusal or a No.
    const auto solta = qScopeGuard([botao, pressionado] {
      if (pressionado) botao->setDown(false);
    });
    std::vector<std::string> linhas;
    const quv::DesfechoPreparo desfecho =
        quv::PreparaGeracao(contexto_.dados.banco(), contexto_.parametros, tipo,
                            contexto_.interacao, linhas);
    // Only a refused DOVRA generation offers the pending items; a refused correction file just
    // ends.
    if (desfecho == quv::DesfechoPreparo::Recusado &&
        tipo == quv::TipoGeracao::Dovra)
      OfertaPendencias(contexto_);
    // Any outcome other than Pronto ends here, after the pending offer if there was one.
    if (desfecho != quv::DesfechoPreparo::Pronto) return;
    if (!AnalisaAgora()) return;
    ExecutaAnaliseLinhas(contexto_.dados, contexto_.parametros, linhas,
                         quv::kTamanhoAtual, quv::PedidoDaGeracao(tipo),
                         ConsultaCodigos(), contexto_.janela);
  };
}

std::function<void()> ComandosArquivo::ComandoPendencias() {
  return [this] { MostraPendencias(contexto_); };
}
