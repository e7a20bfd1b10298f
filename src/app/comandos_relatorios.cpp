/*
 * Builds the report commands. Each lambda takes its data either from a chosen declaration file or
 * from the month's register, and shows a progress window. It fills a PedidoRel, optionally with a
 * callback that lets the user pick establishments. The core then builds the report, and each part
 * of the result is printed. A cancellation ends quietly, and any other failure is shown as a
 * warning or an error.
 */
#include <QDir>
#include <QFile>

#include "app/TTelaApresentacao.h"
#include "app/selecao_arquivo.h"
#include "base/literal_cp1252.h"
#include "gui/texto_qt.h"
#include "reports/gui/TMontaRel.h"
#include "reports/gui/TSelRelAdmDes.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/relatorios_cadastro.h"
#include "reports/selecao_rel.h"

using quv::operator""_cp;

namespace {

quv::TipoRel TipoDaSelecao(quv::RelatorioMov relatorio) {
  // Only Desligados and PisZerado have their own selection type. Every other report, RelatorioMov
  // or otherwise, selects as Admitidos.
  if (relatorio == quv::RelatorioMov::Desligados)
    return quv::TipoRel::Desligados;
  if (relatorio == quv::RelatorioMov::PisZerado) return quv::TipoRel::PisZerado;
  return quv::TipoRel::Admitidos;
}

}  // namespace

std::function<void()> TTelaApresentacao::ComandoRelatorio(
    quv::RelatorioMov relatorio, quv::OrdemRel ordem, bool doArquivo) {
  return [this, relatorio, ordem, doArquivo] {
    QString arquivo;
    // The file is asked for only for reports from a file. Cancelling there stops before any
    // progress window appears.
    if (doArquivo && !SelecionaArquivoDeclaracao(this, arquivo)) return;
    TMontaRel progresso(this);
    quv::PedidoRel pedido;
    pedido.relatorio = relatorio;
    pedido.ordem = ordem;
    if (quv::RelatorioDeSelecao(relatorio))
      pedido.seleciona = [this, &progresso,
                          relatorio](const std::vector<quv::EstabRel>& estabs)
          -> std::optional<std::vector<quv::ChaveEstab>> {
        // The progress window is hidden so the modal selection is not left behind it.
        progresso.hide();
        quv::ModeloSelRelAdmDes modelo(TipoDaSelecao(relatorio), estabs);
        TSelRelAdmDes janela(modelo, this);
        // Returning nullopt tells the report that the user cancelled the selection.
        if (janela.exec() != QDialog::Accepted) return std::nullopt;
        return modelo.Escolhidos();
      };
    progresso.show();
    progresso.Rotulo(doArquivo ? ParaCp1252(QDir::toNativeSeparators(arquivo))
                               : std::string(quv::kMovimentacaoMensal));
    quv::ContextoRel contexto{dados_.banco(), dados_.referencias(), progresso};
    const quv::Emissao emissao{parametros_.DataSistema, parametros_.Versao};
    quv::SaidaRel saida =
        doArquivo
            ? quv::RelatorioDeArquivo(contexto,
                                      QFile::encodeName(arquivo).toStdString(),
                                      pedido, emissao)
            : quv::RelatorioDoCadastro(
                  contexto,
                  {parametros_.Competencia, parametros_.CompetenciaMesAno},
                  pedido, emissao);
    // Closed before any message or printing, so neither appears behind it.
    progresso.close();
    if (saida.situacao == quv::SituacaoRel::Cancelado) return;
    if (saida.situacao != quv::SituacaoRel::Impresso) {
      // A legend equal to "Atenção" gives a warning box. Any other legend gives an error box.
      interacao_.Mensagem(saida.legenda == "Atenção"_cp
                              ? quv::TipoMensagem::Atencao
                              : quv::TipoMensagem::Erro,
                          saida.mensagem);
      return;
    }
    for (const quv::Relatorio& parte : saida.relatorios)
      quv::ImprimeRelatorioQt(parte, this);
  };
}
