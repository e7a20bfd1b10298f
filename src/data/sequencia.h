#pragma once

#include <cstdint>
#include <string>

#include "data/banco.h"

// Row numbering of the tables through the sequence table TABELAS.

namespace quv {

// The next NUMREG for the table named as in TABELAS (upper case): reads v,
// stores v + 2 and answers v + 1, so numbers grow by two. Throws ErroBanco
// when the table has no row in TABELAS.
std::int64_t ProximoNumReg(Banco& banco, const std::string& tabela);

// Empties a table of the catalogue and restarts its numbering (VALOR = 1 in
// the TABELAS row of its upper-case name). False when a statement fails or
// the name is not a table of the catalogue.
bool LimpaTabela(Banco& banco, const std::string& tabela);

}  // namespace quv
