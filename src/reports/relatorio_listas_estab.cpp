/*
 * Prints three lists of establishments, one line each, all through the ListaEstabelecimentos
 * template. Each list takes its titles from the layout context, then gets a column header band and
 * one detail band per establishment in the given order, then Conclui. Every list comes in two
 * forms: one writes into a caller's DestinoPaginas, and the other hands that one to Coleta with
 * the layout's name and returns the Relatorio. Each row lambda must give its values in the same
 * order as its column list.
 */
#include "base/literal_cp1252.h"
#include "reports/campos_relatorio.h"
#include "reports/exibicao_rel.h"
#include "reports/relatorios_movimento.h"

// The lists of establishments, one line each.

namespace quv {

namespace {

// Shared by the closing and no-movement lists. It ends at x 62, where their name column starts.
constexpr ColunaRel kIdentificador{10, 52, "Identificador"};

// Prints one line per establishment under the columns.
template <typename Valores>
void ListaEstabelecimentos(const std::vector<EstabRel>& estabelecimentos,
                           const ContextoLayout& contexto,
                           std::initializer_list<ColunaRel> colunas,
                           Valores valores, DestinoPaginas& destino) {
  // Pages go to the caller's destination, and the value Conclui returns is dropped here.
  TRelCabecalho relatorio(contexto.emissao, destino);
  relatorio.DefineTitulos("", contexto.titulo2, contexto.titulo3);
  relatorio.CabecalhoColunas(BandaColunas(colunas));
  for (const EstabRel& e : estabelecimentos) relatorio.Detalhe(valores(e));
  relatorio.Conclui();
}

}  // namespace

void TRelEstabInf(const std::vector<EstabRel>& estabelecimentos,
                  const ContextoLayout& contexto, DestinoPaginas& destino) {
  constexpr auto kDireita = Alinhamento::Direita;
  // Six columns from x 10 to 200. The four counts are right-aligned so their digits line up.
  const std::initializer_list<ColunaRel> colunas = {
      {10, 50, "Identificador"},         {60, 70, "Razão Social"_cp},
      {130, 14, "1º Dia"_cp, kDireita},  {144, 18, "Admitidos", kDireita},
      {162, 19, "Desligados", kDireita}, {181, 19, "Último Dia"_cp, kDireita}};
  ListaEstabelecimentos(
      estabelecimentos, contexto, colunas,
      [&](const EstabRel& e) {
        // The values follow the columns: first-day count, admissions, dismissals and last-day
        // count. The lambda reads colunas by reference while ListaEstabelecimentos runs.
        return BandaValores(
            colunas,
            {IdentificadorExibido(e.tipo, e.identificador), e.razaoSocial,
             e.emprPriDia, e.totAdm, e.totDes, e.totUltDia});
      },
      destino);
}

Relatorio TRelEstabInf(const std::vector<EstabRel>& estabelecimentos,
                       const ContextoLayout& contexto) {
  // Coleta gets the layout's name and a callback that writes the pages into the destination it
  // supplies.
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelEstabInf(estabelecimentos, contexto, destino);
                 }});
}

void TRelEncAtiv(const std::vector<EstabRel>& estabelecimentos,
                 const ContextoLayout& contexto, DestinoPaginas& destino) {
  // The shared identifier column ends at 62, the name takes 120 up to 182, and UF fills the last
  // 18 up to 200.
  const std::initializer_list<ColunaRel> colunas = {
      kIdentificador, {62, 120, "Razão Social"_cp}, {182, 18, "UF"}};
  ListaEstabelecimentos(
      estabelecimentos, contexto, colunas,
      [&](const EstabRel& e) {
        return BandaValores(colunas,
                            {IdentificadorExibido(e.tipo, e.identificador),
                             e.razaoSocial, e.uf});
      },
      destino);
}

Relatorio TRelEncAtiv(const std::vector<EstabRel>& estabelecimentos,
                      const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelEncAtiv(estabelecimentos, contexto, destino);
                 }});
}

void TRelSemMov(const std::vector<EstabRel>& estabelecimentos,
                const ContextoLayout& contexto, DestinoPaginas& destino) {
  const std::initializer_list<ColunaRel> colunas = {
      kIdentificador,
      {62, 118, "Razão Social"_cp},
      {180, 20, "Estoque", Alinhamento::Direita}};
  ListaEstabelecimentos(
      estabelecimentos, contexto, colunas,
      [&](const EstabRel& e) {
        // The stock column shows the last-day total.
        return BandaValores(colunas,
                            {IdentificadorExibido(e.tipo, e.identificador),
                             e.razaoSocial, e.totUltDia});
      },
      destino);
}

Relatorio TRelSemMov(const std::vector<EstabRel>& estabelecimentos,
                     const ContextoLayout& contexto) {
  return Coleta({NomeDoLayout(contexto), [&](DestinoPaginas& destino) {
                   TRelSemMov(estabelecimentos, contexto, destino);
                 }});
}

}  // namespace quv
