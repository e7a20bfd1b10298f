/*
 * Builds the printing commands as closures over the stored context. A report command assembles a
 * PedidoRel and loads it either from a chosen declaration file or from the register, under a
 * progress window. The resulting SaidaRel goes to MostraSaida, which shows either a message or a
 * preview of each part. The extract command reads a chosen archive with the configuration's key
 * before opening its window, and the printer set-up stores the dialog's choice through
 * GuardaImpressoraEscolhida.
 */
#include "app/ComandosImpressao.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

#include "app/selecao_arquivo.h"
#include "base/arquivos.h"
#include "base/literal_cp1252.h"
#include "extrato/extrato.h"
#include "extrato/gui/TArqExtrato.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"
#include "reports/gui/TMontaRel.h"
#include "reports/gui/TSelRelAdmDes.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/gui/impressora_escolhida.h"
#include "reports/relatorios_cadastro.h"
#include "reports/selecao_rel.h"

using quv::operator""_cp;

namespace {

// The kind of the selection window of a report that asks for its
// establishments.
quv::TipoRel TipoDaSelecao(quv::RelatorioMov relatorio) {
  // Desligados and PisZerado map to their own kinds; every other report falls back to the
  // Admitidos kind.
  if (relatorio == quv::RelatorioMov::Desligados)
    return quv::TipoRel::Desligados;
  if (relatorio == quv::RelatorioMov::PisZerado) return quv::TipoRel::PisZerado;
  return quv::TipoRel::Admitidos;
}

// The open dialog of the extract archive; true with the chosen file.
bool EscolheArquivoExtrato(QWidget* pai, QString& arquivo) {
  // The dialog has no caption and starts in PastaInicial.
  QFileDialog dialogo(pai, QString(),
                      QFile::decodeName(quv::PastaInicial().c_str()));
  dialogo.setObjectName("OpenDialog1");
  dialogo.setFileMode(QFileDialog::ExistingFile);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setNameFilter("Arquivo Extrato (*.zip*)");
  // Clearing CaseSensitive lets the filter match names case-insensitively, so "X.ZIP" is offered
  // as well as "x.zip".
  dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
  // A rejected dialog and an empty selection both count as no choice.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
    return false;
  arquivo = dialogo.selectedFiles().first();
  return true;
}

}  // namespace

ComandosImpressao::ComandosImpressao(ContextoComandos contexto)
    : contexto_(std::move(contexto)) {}

std::function<void()> ComandosImpressao::ComandoRelatorio(
    quv::RelatorioMov relatorio, quv::OrdemRel ordem, OrigemRel origem) {
  return [this, relatorio, ordem, origem] {
    const bool doArquivo = origem == OrigemRel::Arquivo;
    QWidget* janela = contexto_.janela;
    QString arquivo;
    // Only file reports ask for a file; cancelling ends before the progress window appears.
    if (doArquivo && !SelecionaArquivoDeclaracao(janela, arquivo)) return;
    TMontaRel progresso(janela);
    quv::PedidoRel pedido;
    pedido.relatorio = relatorio;
    pedido.ordem = ordem;
    // Only selection reports get a seleciona callback; it holds the progress window by reference,
    // so it must not run after this closure returns.
    if (quv::RelatorioDeSelecao(relatorio))
      pedido.seleciona = [janela, &progresso,
                          relatorio](const std::vector<quv::EstabRel>& estabs)
          -> std::optional<std::vector<quv::ChaveEstab>> {
        // The progress window is hidden while the modal selection runs; a rejected selection
        // yields nullopt, an accepted one the model's chosen keys.
        progresso.hide();
        quv::ModeloSelRelAdmDes modelo(TipoDaSelecao(relatorio), estabs);
        TSelRelAdmDes selecao(modelo, janela);
        if (selecao.exec() != QDialog::Accepted) return std::nullopt;
        return modelo.Escolhidos();
      };
    progresso.show();
    // The label is the file's native path in CP-1252 for a file report, otherwise the monthly
    // movement title.
    progresso.Rotulo(doArquivo ? ParaCp1252(QDir::toNativeSeparators(arquivo))
                               : std::string(quv::kMovimentacaoMensal));
    const quv::ParametrosSistema& parametros = contexto_.parametros;
    quv::ContextoRel carga{contexto_.dados.banco(),
                           contexto_.dados.referencias(), progresso};
    const quv::Emissao emissao{parametros.DataSistema, parametros.Versao};
    // The file branch reads the encoded path, and the register branch the month in both forms from
    // the parameters; both get the same emission date and version.
    const quv::SaidaRel saida =
        doArquivo
            ? quv::RelatorioDeArquivo(carga,
                                      QFile::encodeName(arquivo).toStdString(),
                                      pedido, emissao)
            : quv::RelatorioDoCadastro(
                  carga, {parametros.Competencia, parametros.CompetenciaMesAno},
                  pedido, emissao);
    // The progress window is closed before any message or preview appears.
    progresso.close();
    MostraSaida(saida);
  };
}

void ComandosImpressao::MostraSaida(const quv::SaidaRel& saida) {
  // Cancelado shows nothing; any other non-Impresso situation shows a warning when the legend
  // equals "Atenção" in CP-1252, otherwise an error.
  if (saida.situacao == quv::SituacaoRel::Cancelado) return;
  if (saida.situacao != quv::SituacaoRel::Impresso) {
    contexto_.interacao.Mensagem(saida.legenda == "Atenção"_cp
                                     ? quv::TipoMensagem::Atencao
                                     : quv::TipoMensagem::Erro,
                                 saida.mensagem);
    return;
  }
  // Each part is previewed in order through ImprimeRelatorioQt.
  for (const quv::RelatorioAMontar& parte : saida.relatorios)
    quv::ImprimeRelatorioQt(parte, contexto_.janela);
}

std::function<void()> ComandosImpressao::ComandoExtrato() {
  return [this] {
    QString arquivo;
    if (!EscolheArquivoExtrato(contexto_.janela, arquivo)) return;
    quv::ResultadoExtrato resultado = quv::ExtratoCarregaArquivo(
        contexto_.dados.banco(), QFile::encodeName(arquivo).toStdString(),
        contexto_.configuracao.chaveExtrato);
    // Every message is shown as an error even when the archive loads; only Carregado decides
    // whether the extract window opens.
    for (const std::string& mensagem : resultado.mensagens)
      MostraMensagem(contexto_.janela, quv::TipoMensagem::Erro, mensagem);
    if (!resultado.Carregado()) return;
    TArqExtrato extrato(contexto_.dados.banco(), contexto_.janela);
    extrato.exec();
  };
}

std::function<void()> ComandosImpressao::ComandoConfiguraImpressao() {
  return [this] {
    // With no printer installed the dialog never opens.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
      contexto_.interacao.Mensagem(quv::TipoMensagem::Erro,
                                   "Nenhuma impressora instalada");
      return;
    }
    QPrinter impressora;
    // The earlier choice is preselected; only an accepted dialog stores the new one.
    UsaImpressoraEscolhida(impressora);
    QPrintDialog dialogo(&impressora, contexto_.janela);
    dialogo.setObjectName("prndlg");
    if (dialogo.exec() == QDialog::Accepted)
      GuardaImpressoraEscolhida(impressora);
  };
}
