/*
 * Produces movement reports from declaration lines, which are either read from a chosen file or
 * handed over flat by the register path. RelatorioDeLinhas looks up the report's row in kFatos. It
 * then either runs the structure tests with the report's filter or just drops blank lines (and,
 * for the PIS list, type C records with a PIS set). It titles the layout and calls Monta. Monta
 * loads the lines into the database and picks the page builder. Builders are deferred: AMontar
 * binds shared data and a layout copy, and Imprime drops those without pages. Seleciona deletes
 * unselected establishments before the reports read the database.
 */
#include "reports/relatorios_declaracao.h"

#include <algorithm>
#include <memory>
#include <set>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/leitura_arquivo.h"
#include "reports/exibicao_rel.h"
#include "reports/leitura_rel.h"
#include "reports/relatorios_movimento.h"

namespace quv {

namespace {

// Fixed facts for each report: its command name, the filter for its lines, and whether a chosen
// file gets the structure tests.
struct FatosRel {
  RelatorioMov relatorio;
  const char* nome;
  FiltroRel filtro;
  bool testaEstrutura;  // LeArquivoRel's tests on a chosen file
};

// Both Fatos and RelatorioDoNome search this table, and its names are exactly the ones
// RelatorioDoNome accepts.
constexpr FatosRel kFatos[] = {
    {RelatorioMov::Estabelecimentos, "estabelecimentos",
     FiltroRel::SemRegistroZ, true},
    {RelatorioMov::Movimentacao, "movimentacao", FiltroRel::Nenhum, true},
    {RelatorioMov::MovimentacaoTipo, "movimentacao-tipo", FiltroRel::Nenhum,
     false},
    {RelatorioMov::Resumo, "resumo", FiltroRel::Nenhum, false},
    {RelatorioMov::Admitidos, "admitidos", FiltroRel::Admissoes, true},
    {RelatorioMov::Desligados, "desligados", FiltroRel::Desligamentos, true},
    {RelatorioMov::SemMovimentacao, "sem-movimentacao", FiltroRel::Nenhum,
     false},
    {RelatorioMov::PisZerado, "pis-zerado", FiltroRel::PisZerado, true},
    {RelatorioMov::Encerramento, "encerramento", FiltroRel::Nenhum, false},
    {RelatorioMov::CadastroCompleto, "cadastro-completo", FiltroRel::Nenhum,
     false},
    {RelatorioMov::CadastroReduzido, "cadastro-reduzido", FiltroRel::Nenhum,
     false},
    {RelatorioMov::Acertos, "acertos", FiltroRel::Nenhum, false},
    {RelatorioMov::CboDesativados, "cbo-desativados", FiltroRel::Nenhum, false},
};

// Linear search through kFatos; the first row for the report wins.
const FatosRel& Fatos(RelatorioMov relatorio) {
  return *std::find_if(
      std::begin(kFatos), std::end(kFatos),
      [&](const FatosRel& f) { return f.relatorio == relatorio; });
}

std::string Ordem(OrdemRel ordem) {
  return ordem == OrdemRel::Alfabetica ? " - ORDEM ALFABÉTICA"_cp
                                       : " - ORDEM NUMÉRICA"_cp;
}

// Title line 2 of the report; `doCadastro` for the register's wording of
// the closing list.
std::string Titulo(const PedidoRel& pedido, bool doCadastro) {
  // Encerramento breaks out of the switch to take the wording doCadastro selects. The lists that
  // take an order get its suffix appended, and reports not listed get an empty title.
  switch (pedido.relatorio) {
    case RelatorioMov::Estabelecimentos:
      return "RELAÇÃO DOS ESTABELECIMENTOS INFORMADOS"_cp + Ordem(pedido.ordem);
    case RelatorioMov::Movimentacao:
      return "RELAÇÃO COMPLETA DA MOVIMENTAÇÃO"_cp + Ordem(pedido.ordem);
    case RelatorioMov::MovimentacaoTipo:
      return "RELAÇÃO DA MOVIMENTAÇÃO MENSAL POR TIPO DE MOVIMENTO"_cp;
    case RelatorioMov::Resumo:
      return "RESUMO DAS MOVIMENTAÇÕES"_cp + Ordem(pedido.ordem);
    case RelatorioMov::Admitidos:
      return "RELAÇÃO DE ADMITIDOS POR ESTABELECIMENTO"_cp;
    case RelatorioMov::Desligados:
      return "RELAÇÃO DE DESLIGADOS POR ESTABELECIMENTO"_cp;
    case RelatorioMov::SemMovimentacao:
      return "RELAÇÃO DE ESTABELECIMENTOS SEM MOVIMENTAÇÃO"_cp;
    case RelatorioMov::PisZerado:
      return "EMPREGADOS COM PIS/PASEP ZERADOS - PRIMEIRO EMPREGO";
    case RelatorioMov::Encerramento:
      break;
    default:
      return {};
  }
  return (doCadastro ? "RELAÇÃO DE ESTABELECIMENTOS ENCERRANDO ATIVIDADE"_cp
                     : "RELAÇÃO DE ESTABELECIMENTOS ENCERRANDO ATIVIDADES"_cp) +
         Ordem(pedido.ordem);
}

// Exact string comparison against the five known "nothing to print" messages. Any other message is
// treated as the file not being a declaration.
bool NadaAImprimir(const std::string& mensagem) {
  for (const char* m : {kNenhumRegistro, kSemEstabSemMovimento, kNadaAImprimir,
                        kTodosComMovimento, kSemEstabCadastrados})
    if (mensagem == m) return true;
  return false;
}

// The caption comes from the load, which lets the file reader's failure carry "Atenção" for the
// PIS list.
SaidaRel Recusa(const CargaRel& carga) {
  SaidaRel saida;
  saida.situacao = NadaAImprimir(carga.mensagem) ? SituacaoRel::NadaAImprimir
                                                 : SituacaoRel::NaoDeclaracao;
  saida.mensagem = carga.mensagem;
  saida.legenda = carga.legenda;
  return saida;
}

SaidaRel Nada() {
  CargaRel carga;
  carga.mensagem = kNenhumRegistro;
  return Recusa(carga);
}

// The competência text of the first line, as the corrections part titles
// it.
std::string CompetenciaDaPrimeira(const std::vector<std::string>& linhas) {
  // The competência is the field Le reads at {10, 6} on the first line. With no lines,
  // TextoCompetencia gets an empty string.
  return TextoCompetencia(linhas.empty() ? "" : Le(linhas.front(), {10, 6}));
}

// The no-movement list's third title: the competência text of the first
// line, after "Competência: " also when that month is invalid.
std::string TituloSemMovimento(const std::vector<std::string>& linhas) {
  constexpr const char* kPrefixo = "Competência: "_cp;
  std::string texto = CompetenciaDaPrimeira(linhas);
  // The prefix is added only when TextoCompetencia's output does not already start with it, so it
  // never appears twice.
  return texto.starts_with(kPrefixo) ? texto : kPrefixo + texto;
}

// The layout `monta` of the data, which the producer keeps, with a copy of
// the layout's context; titled as the layout.
template <typename Dados, typename Layout>
RelatorioAMontar AMontar(std::shared_ptr<const Dados> dados,
                         const ContextoLayout& layout, Layout monta) {
  // Everything is captured by value. The shared_ptr keeps the data alive after the caller returns,
  // and the layout copy stays fixed when the caller retitles its own layout for a later report.
  return {NomeDoLayout(layout),
          [dados, layout, monta](DestinoPaginas& destino) {
            monta(*dados, layout, destino);
          }};
}

// The output of the reports that lay out pages; Nada when none does.
SaidaRel Imprime(std::vector<RelatorioAMontar> relatorios) {
  // Reports that TemPaginas rejects are removed before counting, so a list of builders that all
  // produce nothing answers Nada.
  std::erase_if(relatorios,
                [](const RelatorioAMontar& r) { return !TemPaginas(r); });
  if (relatorios.empty()) return Nada();
  SaidaRel saida;
  saida.relatorios = std::move(relatorios);
  return saida;
}

// The complete list or the list by type, then the corrections.
SaidaRel Movimentacao(ContextoRel& contexto,
                      const std::vector<std::string>& linhas,
                      const PedidoRel& pedido, ContextoLayout layout) {
  // A load that found no records does not stop here, because the corrections list alone may still
  // print.
  CargaRel carga = MontaMovimentacao(contexto, linhas);
  if (!carga.Ok() && carga.mensagem != kNenhumRegistro) return Recusa(carga);
  const auto dados =
      std::make_shared<const DadosRel>(LeDadosRel(contexto.banco));
  std::vector<RelatorioAMontar> relatorios;
  layout.titulo3 = TextoCompetencia(carga.competencia);
  const OrdemMovimentos ordem = pedido.ordem == OrdemRel::Numerica
                                    ? OrdemMovimentos::Numerica
                                    : OrdemMovimentos::Alfabetica;
  // The movement list is added only when both establishments and movements were read.
  if (!dados->estabelecimentos.empty() && !dados->movimentos.empty())
    relatorios.push_back(
        pedido.relatorio == RelatorioMov::Movimentacao
            ? AMontar(dados, layout,
                      [ordem](const DadosRel& d, const ContextoLayout& l,
                              DestinoPaginas& destino) {
                        TRelGerMov(d, ordem, l, destino);
                      })
            : AMontar(
                  dados, layout,
                  [](const DadosRel& d, const ContextoLayout& l,
                     DestinoPaginas& destino) { TRelMovMen(d, l, destino); }));
  // The first builder already holds its own copy of the layout, so these titles apply only to the
  // corrections list.
  layout.titulo2 = "RELAÇÃO DE ACERTOS"_cp;
  layout.titulo3 = CompetenciaDaPrimeira(linhas);
  if (!dados->acertos.empty())
    relatorios.push_back(
        AMontar(dados, layout,
                [](const DadosRel& d, const ContextoLayout& l,
                   DestinoPaginas& destino) { TRelMovMenAc(d, l, destino); }));
  return Imprime(std::move(relatorios));
}

// The establishment list the report prints.
void ListaDeEstabelecimentos(RelatorioMov relatorio,
                             const std::vector<EstabRel>& estabs,
                             const ContextoLayout& layout,
                             DestinoPaginas& destino) {
  switch (relatorio) {
    case RelatorioMov::SemMovimentacao:
      return TRelSemMov(estabs, layout, destino);
    case RelatorioMov::Encerramento:
      return TRelEncAtiv(estabs, layout, destino);
    default:
      return TRelEstabInf(estabs, layout, destino);
  }
}

SaidaRel Monta(ContextoRel& contexto, std::vector<std::string>& linhas,
               const PedidoRel& pedido, ContextoLayout layout) {
  CargaRel carga;
  switch (pedido.relatorio) {
    case RelatorioMov::Movimentacao:
    case RelatorioMov::MovimentacaoTipo:
      return Movimentacao(contexto, linhas, pedido, std::move(layout));
    case RelatorioMov::Estabelecimentos:
    case RelatorioMov::Resumo:
      carga = MontaEstabelecimentos(contexto, linhas);
      break;
    case RelatorioMov::Admitidos:
    case RelatorioMov::Desligados:
    case RelatorioMov::PisZerado:
      carga = MontaMovimentosSelecionados(contexto, linhas);
      // Selection runs only after a successful load. Cancelling returns Cancelado with no message
      // or caption.
      if (carga.Ok() && !Seleciona(contexto.banco, pedido)) {
        SaidaRel cancelado;
        cancelado.situacao = SituacaoRel::Cancelado;
        return cancelado;
      }
      break;
    case RelatorioMov::SemMovimentacao:
      carga = MontaSemMovimento(contexto, linhas);
      // This title comes from the lines, and the test below keeps it from being overwritten by the
      // load's competência.
      layout.titulo3 = TituloSemMovimento(linhas);
      break;
    case RelatorioMov::Encerramento:
      carga = MontaEncerramentos(contexto, linhas);
      break;
    default:
      return Nada();
  }
  if (!carga.Ok()) return Recusa(carga);
  if (pedido.relatorio != RelatorioMov::SemMovimentacao)
    layout.titulo3 = TextoCompetencia(carga.competencia);
  // The selection reports read the whole DadosRel. The PIS list and the admitted/dismissed list
  // differ only in the builder they call.
  if (RelatorioDeSelecao(pedido.relatorio)) {
    const auto dados =
        std::make_shared<const DadosRel>(LeDadosRel(contexto.banco));
    const bool pisZerado = pedido.relatorio == RelatorioMov::PisZerado;
    return Imprime(
        {AMontar(dados, layout,
                 [pisZerado](const DadosRel& d, const ContextoLayout& l,
                             DestinoPaginas& destino) {
                   if (pisZerado)
                     TRelPisZerado(d, l, destino);
                   else
                     TRelAdmDes(d, l, destino);
                 })});
  }
  // The no-movement list ignores the requested order and always uses numeric order.
  const OrdemRel ordem = pedido.relatorio == RelatorioMov::SemMovimentacao
                             ? OrdemRel::Numerica
                             : pedido.ordem;
  const auto estabs = std::make_shared<const std::vector<EstabRel>>(
      EstabelecimentosRel(contexto.banco, ordem));
  // The report is copied into the capture because the builder may run after pedido is gone.
  const RelatorioMov relatorio = pedido.relatorio;
  return Imprime(
      {AMontar(estabs, layout,
               [relatorio](const std::vector<EstabRel>& e,
                           const ContextoLayout& l, DestinoPaginas& destino) {
                 ListaDeEstabelecimentos(relatorio, e, l, destino);
               })});
}

}  // namespace

// Exact, case-sensitive match against the kFatos names; an unknown name gives nullopt.
std::optional<RelatorioMov> RelatorioDoNome(const std::string& nome) {
  for (const FatosRel& f : kFatos)
    if (nome == f.nome) return f.relatorio;
  return std::nullopt;
}

bool RelatorioDeArquivo(RelatorioMov relatorio) {
  // Relies on the declaration order of RelatorioMov: every enumerator before CadastroCompleto is
  // taken as a report read from a file.
  return relatorio < RelatorioMov::CadastroCompleto;
}

bool RelatorioDeSelecao(RelatorioMov relatorio) {
  return relatorio == RelatorioMov::Admitidos ||
         relatorio == RelatorioMov::Desligados ||
         relatorio == RelatorioMov::PisZerado;
}

SaidaRel RelatorioDeArquivo(ContextoRel& contexto, const std::string& caminho,
                            const PedidoRel& pedido, const Emissao& emissao) {
  LeituraDeclaracao leitura = LeArquivoDeclaracao(caminho);
  // An incomplete read answers with the reader's message, captioned "Atenção" only for the PIS
  // list.
  if (!leitura.Completa()) {
    CargaRel falha;
    falha.mensagem = leitura.mensagem;
    if (pedido.relatorio == RelatorioMov::PisZerado)
      falha.legenda = "Atenção"_cp;
    return Recusa(falha);
  }
  return RelatorioDeLinhas(contexto, TextosDasLinhas(leitura), false, pedido,
                           emissao);
}

SaidaRel RelatorioDeLinhas(ContextoRel& contexto,
                           std::vector<std::string> linhas, bool plana,
                           const PedidoRel& pedido, const Emissao& emissao) {
  const FatosRel& fatos = Fatos(pedido.relatorio);
  // The structure tests run only on a chosen file whose report asks for them. Every other case
  // except the no-movement list just filters the lines here.
  if (!plana && fatos.testaEstrutura) {
    CargaRel carga =
        PreparaLinhasRel(linhas, fatos.filtro, contexto.referencias);
    if (!carga.Ok()) return Recusa(carga);
  } else if (pedido.relatorio != RelatorioMov::SemMovimentacao) {
    std::erase_if(linhas, [&](const std::string& linha) {
      if (Vazio(linha)) return true;
      if (fatos.filtro != FiltroRel::PisZerado || TipoDoRegistro(linha) != 'C')
        return false;
      // A record is kept when its PIS field at {22, 11} is blank or zero, so only type C records
      // with a PIS set are dropped.
      std::string pis = Le(linha, {22, 11});
      return !Vazio(pis) && !ValorZero(pis);
    });
  }
  // plana doubles as doCadastro, so lines from the generator get the register's wording for the
  // closing list.
  ContextoLayout layout{contexto.referencias, emissao, Titulo(pedido, plana),
                        ""};
  return Monta(contexto, linhas, pedido, std::move(layout));
}

bool Seleciona(Banco& banco, const PedidoRel& pedido) {
  // The request's preset selection is used unless a callback is set. The callback, given the
  // establishments in numeric order, replaces it. If the callback returns nullopt, the result is
  // false and nothing is deleted; with no selection at all, every establishment stays.
  std::optional<std::vector<ChaveEstab>> selecao = pedido.selecao;
  if (pedido.seleciona)
    selecao = pedido.seleciona(EstabelecimentosRel(banco, OrdemRel::Numerica));
  if (pedido.seleciona && !selecao) return false;
  if (selecao) AplicaSelecao(banco, *selecao);
  return true;
}

void AplicaSelecao(Banco& banco, const std::vector<ChaveEstab>& selecao) {
  // Keys are compared as (tipo, identificador) pairs. The establishment list is read once, before
  // any deletion, and each one not in the set is deleted.
  const std::set<ChaveEstab> mantidos(selecao.begin(), selecao.end());
  for (const EstabRel& e : EstabelecimentosRel(banco, OrdemRel::Numerica))
    if (!mantidos.count({e.tipo, e.identificador}))
      ExcluiEstabelecimentoRel(banco, e.tipo, e.identificador);
}

}  // namespace quv
