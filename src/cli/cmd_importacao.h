#pragma once

#include "cli/comandos.h"
#include "params/tipo_cadastro.h"

// quvcli movimento|acerto importar and exportar: the register's rows from
// and to a CSV spreadsheet.

namespace quv::cli {

// Runs "importar ARQ.csv" or "exportar ARQ.csv" (positional 0 the action).
int ImportaOuExporta(TipoCadastro tipo, const Argumentos& argumentos,
                     const PastaDoComando& pastaDados);

// The options of these actions that take a value.
bool OpcaoDePlanilhaTemValor(const std::string& nome);

}  // namespace quv::cli
