#pragma once

#include <string>
#include <vector>

#include "reports/documento.h"
#include "reports/relatorio_cabecalho.h"
#include "rules/consulta_codigo.h"

// The printed list of a code lookup.

namespace quv {

// Codes and descriptions under the columns "CÓDIGO" and "DESCRIÇÃO", in
// the given order, with the three title lines given (line 2 names the
// table); a long description wraps inside its column. No rows, no pages.
Relatorio TRelCodDesc(const std::vector<LinhaConsulta>& linhas,
                      const std::string& titulo1, const std::string& titulo2,
                      const std::string& titulo3, const Emissao& emissao);

}  // namespace quv
