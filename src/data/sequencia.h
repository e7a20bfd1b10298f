#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/banco.h"

// Row numbering of the tables through the sequence table TABELAS.

namespace quv {

// The next NUMREG for the table named as in TABELAS (upper case): reads v,
// stores v + 2 and answers v + 1, so numbers grow by two. Throws ErroBanco
// when the table has no row in TABELAS.
std::int64_t ProximoNumReg(Banco& banco, const std::string& tabela);

// ProximoNumReg for many rows of one table inside one transaction: the
// numbers are drawn in memory, starting from TABELAS at the first Proximo,
// and Guarda stores the last one drawn. Nothing else may draw numbers of
// the table until Guarda has run.
class NumeracaoEmLote {
 public:
  NumeracaoEmLote(Banco& banco, std::string tabela);

  // The number ProximoNumReg would answer now.
  std::int64_t Proximo();

  // Writes the numbers drawn into TABELAS; nothing when none was drawn.
  void Guarda();

 private:
  Banco& banco_;
  std::string tabela_;
  std::optional<std::int64_t> valor_;  // VALOR of TABELAS, once read
};

// Empties a table of the catalogue and restarts its numbering (VALOR = 1 in
// the TABELAS row of its upper-case name); a scratch table made when first
// emptied is made here (GaranteTabelaTrabalho). False when a statement
// fails or the name is not a table of the catalogue.
bool LimpaTabela(Banco& banco, const std::string& tabela);

}  // namespace quv
