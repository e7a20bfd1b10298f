/*
 * Connects the declaration analyser to Qt. Message, question, folder and code-lookup requests go
 * to the shared dialog helper `caixas_`. The analyser's requests for author data, contact
 * confirmation, first-day data, CNAE reclassification and result listings each open a modal window
 * over the analysis window. ExecutaAnalisador, which loads from a path, and ExecutaAnaliseLinhas,
 * which analyses lines in memory, both run through NaJanelaDeAnalise. That function shows and
 * centres the TAnalise window, builds the interaction and context, runs the analysis
 * synchronously, then previews the receipt and closes the window.
 */
#include "declaration/gui/InteracaoAnaliseQt.h"

#include <QCoreApplication>
#include <QScreen>
#include <functional>

#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/gui/TAnalise.h"
#include "declaration/gui/TConfirmaContato.h"
#include "declaration/gui/TDadosAutor.h"
#include "declaration/gui/TMostraErro.h"
#include "declaration/gui/TTelaPrimDia.h"
#include "declaration/gui/TfrmReclassificacao.h"
#include "declaration/layout/layout.h"
#include "gui/texto_qt.h"
#include "reclass/modelo_reclassificacao.h"
#include "reports/documento.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/relatorio_recibo.h"

// The analysis window serves both as parent of every dialog and as target of panel updates. The
// issue date and version for printed listings are captured once, from the parameters at
// construction.
InteracaoAnaliseQt::InteracaoAnaliseQt(quv::TDataMod& dados,
                                       const quv::ParametrosSistema& parametros,
                                       TAnalise* janela,
                                       const quv::LinhasArquivo& linhas,
                                       ConsultaCodigoQt consulta)
    : dados_(dados),
      parametros_(parametros),
      pai_(janela),
      janela_(janela),
      linhas_(linhas),
      caixas_(janela, std::move(consulta)),
      emissao_{parametros.DataSistema, parametros.Versao} {}

void InteracaoAnaliseQt::Mensagem(quv::TipoMensagem tipo,
                                  const std::string& texto) {
  caixas_.Mensagem(tipo, texto);
}

bool InteracaoAnaliseQt::Pergunta(const std::string& texto) {
  return caixas_.Pergunta(texto);
}

bool InteracaoAnaliseQt::PerguntaComTitulo(const std::string& titulo,
                                           const std::string& texto) {
  return caixas_.PerguntaComTitulo(titulo, texto);
}

void InteracaoAnaliseQt::Foca(const std::string& campo) { caixas_.Foca(campo); }

bool InteracaoAnaliseQt::SelecionaDiretorio(const std::string& titulo,
                                            const std::string& inicial,
                                            std::string& pasta) {
  return caixas_.SelecionaDiretorio(titulo, inicial, pasta);
}

bool InteracaoAnaliseQt::ConsultaCodigoDescricao(
    const quv::ConsultaCodigo& consulta, std::string& codigo) {
  return caixas_.ConsultaCodigoDescricao(consulta, codigo);
}

void InteracaoAnaliseQt::AtualizaPainel(const quv::PainelAnalise& painel) {
  if (janela_ != nullptr) janela_->AtualizaPainel(painel);
  // The analysis runs inside the caller's call chain on the GUI thread. Without pumping events
  // here, the panel would not repaint and the window would not respond until the analysis returns.
  QCoreApplication::processEvents();
}

quv::EscolhaDados InteracaoAnaliseQt::DadosAutor(
    const quv::Declarante& aplicativo, const std::string& registroA) {
  // Record A is parsed with the current layout size. Record Z, in DadosContato, is parsed with the
  // size the analyser passes, because that size depends on the file being analysed.
  return TDadosAutor(aplicativo,
                     quv::LeRegistroA(registroA, quv::kTamanhoAtual), pai_)
      .Escolhe();
}

quv::EscolhaDados InteracaoAnaliseQt::DadosContato(
    std::size_t tamanho, const quv::Declarante& aplicativo,
    const std::string& registroZ) {
  return TDadosContato(tamanho, aplicativo,
                       quv::LeRegistroZ(registroZ, tamanho), pai_)
      .Escolhe();
}

bool InteracaoAnaliseQt::ConfirmaContato(std::size_t tamanho,
                                         const std::string& titulo,
                                         const std::string& mensagem,
                                         quv::BlocoContato& bloco) {
  // The window gets this interaction so its own messages and code lookups appear in the same
  // dialogs as the rest of the analysis.
  TConfirmaContato janela(tamanho, titulo, mensagem, bloco,
                          dados_.referencias(), *this, pai_);
  return janela.Confirma(bloco);
}

bool InteracaoAnaliseQt::ConfirmaPrimeiroDia(quv::DadosPrimeiroDia& dados) {
  TTelaPrimDia janela(dados, dados_.referencias(), *this, pai_);
  return janela.Confirma(dados);
}

bool InteracaoAnaliseQt::Reclassifica(const quv::PedidoReclassificacao& pedido,
                                      std::string& cnae20) {
  // The reclassification model reads the database and references and talks back through this
  // interaction. The window only collects the chosen CNAE 2.0 into `cnae20`.
  quv::ModeloReclassificacao modelo(dados_.banco(), dados_.referencias(), *this,
                                    pedido);
  TfrmReclassificacao janela(modelo, pai_);
  return janela.Reclassifica(cnae20);
}

bool InteracaoAnaliseQt::MostraConfirmacao(const quv::ListaConfirmacao& lista) {
  return TMostraConfirmacao(lista, pai_).exec() == QDialog::Accepted;
}

bool InteracaoAnaliseQt::MostraCaso6(
    const std::vector<quv::LinhaOcorrencia>& ocorrencias) {
  quv::ResultadoAnalise semResultado;
  // The stock-occurrence listing needs the file header. It is built from the lines already loaded,
  // the declarant stored in the database and an empty result, since the analysis has not finished
  // when this window opens.
  quv::CabecalhoErros declarante = quv::CabecalhoDoArquivo(
      linhas_, semResultado, quv::LeDeclarante(dados_.banco()));
  return TMostraCaso6(declarante, ocorrencias, emissao_, pai_).exec() ==
         QDialog::Accepted;
}

void InteracaoAnaliseQt::MostraErros(const quv::CabecalhoErros& cabecalho,
                                     const std::vector<quv::LinhaErro>& erros) {
  // The error listing is informational: the dialog's return value is ignored, unlike MostraCaso6
  // and MostraConfirmacao, which report whether the user accepted.
  TMostraErro(cabecalho, erros, emissao_, pai_).exec();
}

void InteracaoAnaliseQt::MostraEstabNCad(
    const std::string& texto, const std::vector<quv::LinhaErro>& erros) {
  TMostraEstabNCad(texto, erros, emissao_, pai_).exec();
}

namespace {

// Shows the analysis window over `pai` while `analisa` runs, previews the
// receipt when the user asked for it and closes the window.
quv::ResultadoAnalise NaJanelaDeAnalise(
    quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
    quv::LinhasArquivo& linhas, ConsultaCodigoQt consulta, QWidget* pai,
    const std::function<quv::ResultadoAnalise(quv::ContextoAnalise&)>&
        analisa) {
  TAnalise janela(pai);
  // The window is shown before it is moved, so its rectangle is known. It is centred on the
  // parent's geometry, or on the available area of its screen when there is no parent.
  janela.show();
  QRect area =
      pai != nullptr ? pai->geometry() : janela.screen()->availableGeometry();
  janela.move(area.center() - janela.rect().center());
  InteracaoAnaliseQt interacao(dados, parametros, &janela, linhas,
                               std::move(consulta));
  quv::ContextoAnalise contexto{dados, interacao, parametros.CompetenciaMesAno,
                                parametros.SalarioMinimo};
  quv::ResultadoAnalise resultado = analisa(contexto);
  // The receipt preview opens only when the user asked for it and the analysis actually produced
  // one. A request with no receipt built prints nothing.
  if (resultado.reciboPedido && resultado.recibo)
    quv::ImprimeRelatorioQt(
        quv::TQrRecibo(*resultado.recibo,
                       quv::Emissao{parametros.DataSistema, parametros.Versao}),
        pai);
  // The window is closed only after any receipt preview has been dismissed, so the preview opens
  // while the analysis window is still showing.
  janela.close();
  return resultado;
}

}  // namespace

quv::ResultadoAnalise ExecutaAnalisador(
    quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
    const std::string& caminho, ConsultaCodigoQt consulta, QWidget* pai) {
  // The lines start empty and are filled by CarregaArquivoAnalise from `caminho`. They live in
  // this frame so that the interaction, which is built before the load, can read them later for
  // the Caso 6 header.
  quv::LinhasArquivo linhas;
  return NaJanelaDeAnalise(dados, parametros, linhas, std::move(consulta), pai,
                           [&](quv::ContextoAnalise& contexto) {
                             return quv::CarregaArquivoAnalise(
                                 caminho, contexto, linhas);
                           });
}

quv::ResultadoAnalise ExecutaAnaliseLinhas(
    quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
    std::vector<std::string>& linhas, std::size_t tamanho,
    const quv::PedidoAnalise& pedido, ConsultaCodigoQt consulta, QWidget* pai) {
  quv::LinhasArquivo analisadas(linhas);
  quv::ResultadoAnalise resultado = NaJanelaDeAnalise(
      dados, parametros, analisadas, std::move(consulta), pai,
      [&](quv::ContextoAnalise& contexto) {
        return quv::AnalisaLinhas(analisadas, tamanho, pedido, contexto);
      });
  // The analysed lines are copied back into the caller's vector after the analysis, so changes
  // made while analysing reach the caller even when the result is a refusal.
  linhas = analisadas.Textos();
  return resultado;
}
