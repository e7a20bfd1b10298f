#pragma once

#include <string>
#include <vector>

#include "data/consultas.h"

// How quvcli shows the establishments of a competência: as text for a
// reader or as JSON for a program. Texts in Windows-1252; JSON in UTF-8.

namespace quv::cli {

// The list of `quvcli estabelecimentos`, by company name.
std::string TextoEstabelecimentos(
    const std::string& mesAno,
    const std::vector<EstabelecimentoRelatorio>& lista);
std::string JsonEstabelecimentos(
    const std::string& mesAno,
    const std::vector<EstabelecimentoRelatorio>& lista);

// One establishment with its register and stock data.
std::string TextoEstabelecimento(const EstabelecimentoRelatorio& estab);
std::string JsonEstabelecimento(const EstabelecimentoRelatorio& estab);

}  // namespace quv::cli
