#pragma once

#include <functional>
#include <vector>

#include "reports/linhas_relatorio.h"

// The rows of a movement layout gathered by establishment, as the join of
// the establishment rows with the movement or correction rows.

namespace quv {

struct GrupoRel {
  const EstabRel* estab;
  std::vector<const MovimentoRel*> linhas;
};

using OrdemLinhas =
    std::function<bool(const MovimentoRel&, const MovimentoRel&)>;

// The establishments that have rows, in the order of `estabelecimentos`,
// each with its rows sorted by `ordem` (stable). Rows of an establishment
// absent from `estabelecimentos` are left out.
std::vector<GrupoRel> AgrupaPorEstabelecimento(
    const std::vector<EstabRel>& estabelecimentos,
    const std::vector<MovimentoRel>& linhas, const OrdemLinhas& ordem);

// The establishments sorted by company name, then type and identifier.
std::vector<EstabRel> OrdemAlfabetica(std::vector<EstabRel> estabelecimentos);

}  // namespace quv
