/*
 * Builds movement reports from the register's own data for the competência in force.
 * RelatorioDoCadastro answers the register lists, the deactivated CBO list, corrections,
 * admitted/dismissed and no-movement lists from the tables or from a generated corrections
 * declaration. Any other report first checks that the month has data. The generator then builds
 * the declaration lines in memory, and they go to RelatorioDeLinhas as flat lines. Every failure
 * becomes a SaidaRel message with the caption "Erro".
 */
#include "reports/relatorios_cadastro.h"

#include <utility>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/geracao/gerador.h"
#include "reports/exibicao_rel.h"
#include "reports/relatorios_movimento.h"
#include "reports/relatorios_registro.h"

namespace quv {

namespace {

// The caption is "Erro" for every situation, including NadaAImprimir and Cancelado.
SaidaRel Mensagem(SituacaoRel situacao, std::string mensagem) {
  SaidaRel saida;
  saida.situacao = situacao;
  saida.mensagem = std::move(mensagem);
  saida.legenda = "Erro";
  return saida;
}

// The table and column are spliced into the SQL text, so only names written in this file are
// passed. The month is bound as an int64 parameter. Any returned value means at least one matching
// row exists.
bool TemLinha(Banco& banco, const char* tabela, const char* coluna,
              int competencia) {
  return banco
      .Escalar(std::string("SELECT 1 FROM ") + tabela + " WHERE " + coluna +
                   " = ? LIMIT 1",
               {static_cast<std::int64_t>(competencia)})
      .has_value();
}

bool TemEstabelecimento(Banco& banco) {
  return banco.Escalar("SELECT 1 FROM QUVESTABCAD LIMIT 1").has_value();
}

// The test for data made before the declaration is built; the message
// when there is none, empty when there is.
std::string SemDados(Banco& banco, RelatorioMov relatorio, int competencia) {
  // The month counts as having movements if either the movement table or the corrections table has
  // a row for it.
  const bool movimentos =
      TemLinha(banco, "QUVMOVCAD", "COMPETENCIA", competencia) ||
      TemLinha(banco, "QUVCADACERTO", "COMPTDECL", competencia);
  switch (relatorio) {
    case RelatorioMov::Movimentacao:
    case RelatorioMov::MovimentacaoTipo:
      return movimentos ? "" : kNadaAImprimir;
    case RelatorioMov::Resumo:
      return TemEstabelecimento(banco) ? "" : kNadaAImprimir;
    case RelatorioMov::PisZerado:
      return movimentos ? "" : kNenhumRegistro;
    // Any other report needs only one of three things: movements, any establishment, or an
    // establishment-stock row for the month.
    default:
      return movimentos || TemEstabelecimento(banco) ||
                     TemLinha(banco, "QUVESTABESTQ", "COMPETENCIA", competencia)
                 ? ""
                 : kNenhumRegistro;
  }
}

// A failed load answers with its own message, and a report without pages answers kNenhumRegistro.
// Otherwise the report is stored as the single output.
SaidaRel DaCarga(const CargaRel& carga, Relatorio relatorio) {
  if (!carga.Ok()) return Mensagem(SituacaoRel::NadaAImprimir, carga.mensagem);
  if (relatorio.paginas.empty())
    return Mensagem(SituacaoRel::NadaAImprimir, kNenhumRegistro);
  SaidaRel saida;
  saida.relatorios.push_back(Guarda(std::move(relatorio)));
  return saida;
}

// The order matters. Seleciona can delete unselected establishments from the database, so it runs
// after the load and before LeDadosRel reads what remains. A cancelled selection answers Cancelado
// with an empty message.
SaidaRel AdmDes(ContextoRel& contexto, int competencia, const PedidoRel& pedido,
                ContextoLayout layout) {
  CargaRel carga = MontaAdmDesCadastro(
      contexto,
      pedido.relatorio == RelatorioMov::Desligados ? TipoRel::Desligados
                                                   : TipoRel::Admitidos,
      competencia);
  if (!carga.Ok()) return Mensagem(SituacaoRel::NadaAImprimir, carga.mensagem);
  if (!Seleciona(contexto.banco, pedido))
    return Mensagem(SituacaoRel::Cancelado, "");
  layout.titulo2 = pedido.relatorio == RelatorioMov::Desligados
                       ? "RELAÇÃO DE DESLIGADOS POR ESTABELECIMENTO"_cp
                       : "RELAÇÃO DE ADMITIDOS POR ESTABELECIMENTO"_cp;
  // The third title comes from the load's competência, not from the caller's text.
  layout.titulo3 = TextoCompetencia(carga.competencia);
  return DaCarga(carga, TRelAdmDes(LeDadosRel(contexto.banco), layout));
}

std::string OrdemTitulo(OrdemRel ordem) {
  return ordem == OrdemRel::Alfabetica ? " - ORDEM ALFABÉTICA"_cp
                                       : " - ORDEM NUMÉRICA"_cp;
}

// The register lists and the deactivated CBO list, which read the register
// with a query of their own.
SaidaRel ListaDoCadastro(ContextoRel& contexto, int competencia,
                         const PedidoRel& pedido, ContextoLayout layout) {
  // The CBO list has no competência, so it clears the third title the caller set.
  if (pedido.relatorio == RelatorioMov::CboDesativados) {
    layout.titulo2 = "RELAÇÃO DE CBO's DESATIVADOS"_cp;
    layout.titulo3.clear();
    return DaCarga({},
                   TRelCBODesativado(CbosDesativados(contexto.banco), layout));
  }
  const bool completo = pedido.relatorio == RelatorioMov::CadastroCompleto;
  layout.titulo2 =
      (completo ? "RELAÇÃO COMPLETA DO CADASTRO DE ESTABELECIMENTOS"_cp
                : "RELAÇÃO REDUZIDA DO CADASTRO DE ESTABELECIMENTOS"_cp) +
      OrdemTitulo(pedido.ordem);
  auto estabelecimentos =
      EstabelecimentosCadastro(contexto.banco, competencia, pedido.ordem);
  return DaCarga({}, completo ? TRelCadEstab(estabelecimentos, layout)
                              : TRelReduEstab(estabelecimentos, layout));
}

// A month with nothing to declare has nothing to print; any other refusal
// of the generator is its own.
SaidaRel RecusaDoGerador(const ResultadoGeracao& geracao) {
  // The generator's message passes through unchanged; only the situation depends on the empty
  // flag.
  return Mensagem(
      geracao.vazio ? SituacaoRel::NadaAImprimir : SituacaoRel::GeradorRecusou,
      geracao.mensagem);
}

// The corrections declared in the month, from the corrections declaration
// the generator builds.
SaidaRel Acertos(ContextoRel& contexto, const CompetenciaRel& competencia,
                 ContextoLayout layout) {
  // The generator writes the corrections declaration into linhas. Only when it succeeds is
  // progress relabelled and the lines loaded for the report, which reads both the corrections and
  // the register by key.
  std::vector<std::string> linhas;
  ResultadoGeracao geracao =
      GeraArquivo(contexto.banco, competencia.mmaaaa,
                  OpcoesRelatorio(TipoGeracao::Acerto), linhas);
  if (!geracao.gerado) return RecusaDoGerador(geracao);
  contexto.progresso.Rotulo(kMovimentacaoMensal);
  CargaRel carga = MontaAcertosGerados(contexto, linhas);
  layout.titulo2 = "RELAÇÃO COMPLETA DE ACERTOS"_cp;
  return DaCarga(carga, TRelGerAce(AcertosRel(contexto.banco),
                                   CadastroPorChave(contexto.banco), layout));
}

}  // namespace

SaidaRel RelatorioDoCadastro(ContextoRel& contexto,
                             const CompetenciaRel& competencia,
                             const PedidoRel& pedido, const Emissao& emissao) {
  // The AAAAMM text is converted once, and the table-based builders take it as an int.
  const int aaaamm = static_cast<int>(NumeroOuMenosUm(competencia.aaaamm));
  // Both titles start empty, and each branch fills in what its report needs.
  ContextoLayout layout{contexto.referencias, emissao, "", ""};
  switch (pedido.relatorio) {
    case RelatorioMov::Estabelecimentos:
      return Mensagem(SituacaoRel::NadaAImprimir, kNenhumRegistro);
    case RelatorioMov::CadastroCompleto:
    case RelatorioMov::CadastroReduzido:
    case RelatorioMov::CboDesativados:
      layout.titulo3 = TextoCompetencia(competencia.mmaaaa);
      return ListaDoCadastro(contexto, aaaamm, pedido, std::move(layout));
    case RelatorioMov::Acertos:
      layout.titulo3 = TextoCompetencia(competencia.mmaaaa);
      return Acertos(contexto, competencia, std::move(layout));
    case RelatorioMov::Admitidos:
    case RelatorioMov::Desligados:
      return AdmDes(contexto, aaaamm, pedido, std::move(layout));
    // This list always reads the establishments in numeric order.
    case RelatorioMov::SemMovimentacao: {
      CargaRel carga = MontaSemMovimentoCadastro(contexto, aaaamm);
      layout.titulo2 = "RELAÇÃO DE ESTABELECIMENTOS SEM MOVIMENTAÇÃO"_cp;
      layout.titulo3 = TextoCompetencia(competencia.mmaaaa);
      return DaCarga(carga, TRelSemMov(EstabelecimentosRel(contexto.banco,
                                                           OrdemRel::Numerica),
                                       layout));
    }
    default:
      break;
  }
  // Only reports not answered above reach this point. A month without the data they need answers
  // before the generator runs.
  if (std::string falta = SemDados(contexto.banco, pedido.relatorio, aaaamm);
      !falta.empty())
    return Mensagem(SituacaoRel::NadaAImprimir, falta);
  std::vector<std::string> linhas;
  ResultadoGeracao geracao =
      GeraArquivo(contexto.banco, competencia.mmaaaa,
                  OpcoesRelatorio(TipoGeracao::Dovra), linhas);
  if (!geracao.gerado) return RecusaDoGerador(geracao);
  contexto.progresso.Rotulo(kMovimentacaoMensal);
  // The lines are passed as flat, so the structure tests for a chosen file are skipped and Titulo
  // uses the register's wording.
  return RelatorioDeLinhas(contexto, std::move(linhas), true, pedido, emissao);
}

}  // namespace quv
