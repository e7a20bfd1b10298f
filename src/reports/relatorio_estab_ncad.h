#pragma once

#include <string>
#include <vector>

#include "reports/documento.h"
#include "reports/relatorio_cabecalho.h"

// The printed list of the establishments a unification or conversion needs
// registered first.

namespace quv {

// Its two titles and one identification per line, in the given order.
Relatorio TRelRegBNDecl(const std::vector<std::string>& identificacoes,
                        const Emissao& emissao);

}  // namespace quv
