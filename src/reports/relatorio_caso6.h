#pragma once

#include <vector>

#include "declaration/analise/dados_dialogos.h"
#include "declaration/analise/tabelas_analise.h"
#include "reports/documento.h"
#include "reports/relatorio_cabecalho.h"

// The printed list of the stock occurrences an analysis found.

namespace quv {

// The occurrence list: the declarant of record A on the first page, then
// one group per establishment (type, identifier and company name) with its
// occurrences below, groups in the order their establishment first appears
// and occurrences in the given order. No occurrences, no pages.
Relatorio TRelCaso6(const CabecalhoErros& declarante,
                    const std::vector<LinhaOcorrencia>& ocorrencias,
                    const Emissao& emissao);

}  // namespace quv
