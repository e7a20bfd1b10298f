/*
 * Groups report movement rows under their establishments for printing. Movements are indexed by
 * type and identifier, the establishments' order decides the order of the groups, and each group's
 * rows are sorted with the caller's ordem. OrdemAlfabetica sorts establishments by company name.
 */
#include "reports/agrupa_rel.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace quv {

std::vector<GrupoRel> AgrupaPorEstabelecimento(
    const std::vector<EstabRel>& estabelecimentos,
    const std::vector<MovimentoRel>& linhas, const OrdemLinhas& ordem) {
  // The map and the groups hold pointers into both input vectors, so those vectors must outlive
  // the result and not be resized while it is used.
  std::map<std::pair<std::string, std::string>,
           std::vector<const MovimentoRel*>>
      porChave;
  for (const MovimentoRel& linha : linhas)
    porChave[{linha.tipo, linha.identificador}].push_back(&linha);
  std::vector<GrupoRel> grupos;
  for (const EstabRel& estab : estabelecimentos) {
    auto encontrado = porChave.find({estab.tipo, estab.identificador});
    // An establishment with no movements gets no group, and movements whose key matches no
    // establishment are left out.
    if (encontrado == porChave.end()) continue;
    GrupoRel grupo{&estab, std::move(encontrado->second)};
    // Erasing the entry gives a repeated establishment key only its first group.
    porChave.erase(encontrado);
    // The stable sort keeps the input order of rows that ordem counts as equal.
    std::stable_sort(grupo.linhas.begin(), grupo.linhas.end(),
                     [&](const MovimentoRel* a, const MovimentoRel* b) {
                       return ordem(*a, *b);
                     });
    grupos.push_back(std::move(grupo));
  }
  return grupos;
}

std::vector<EstabRel> OrdemAlfabetica(std::vector<EstabRel> estabelecimentos) {
  std::stable_sort(estabelecimentos.begin(), estabelecimentos.end(),
                   [](const EstabRel& a, const EstabRel& b) {
                     // Equal company names are ordered by type, then by identifier.
                     return std::tie(a.razaoSocial, a.tipo, a.identificador) <
                            std::tie(b.razaoSocial, b.tipo, b.identificador);
                   });
  return estabelecimentos;
}

}  // namespace quv
