#pragma once

#include <vector>

#include "declaration/analise/dados_dialogos.h"
#include "declaration/analise/tabelas_analise.h"
#include "reports/documento.h"
#include "reports/relatorio_cabecalho.h"

// The printed list of the errors an analysis found.

namespace quv {

// The error list: title line 2 is the error window's caption, the first
// page shows the declarant of record A and the contact, then one row per
// error in the given order under the error window's columns. Long texts
// wrap inside their column. No errors, no pages.
Relatorio TRelErro(const CabecalhoErros& cabecalho,
                   const std::vector<LinhaErro>& erros, const Emissao& emissao);

}  // namespace quv
