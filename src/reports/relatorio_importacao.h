#pragma once

#include "registers/importacao_movimentos.h"
#include "reports/documento.h"
#include "reports/relatorio_cabecalho.h"

// The printed list of what an import of movements or corrections refused
// and warned of, so the spreadsheet can be fixed and imported again.

namespace quv {

// Title line 2 names the register and the file, a line sums the rows
// imported, already registered and refused, then one row per refusal or
// warning in line order: the file's line, the column, the value, the rule's
// number and the message. Nothing to list, no pages.
Relatorio TRelImportacao(TipoCadastro tipo, const std::string& arquivo,
                         const ResultadoImportacao& resultado,
                         const Emissao& emissao);

}  // namespace quv
