#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/banco.h"

// The upgrade of a database written by an older version of the program: the
// schema changes of each version since 3.00, keyed by the stored version.

namespace quv {

// Brings the schema of a database at `versao` to the program's version and
// marks it so, in one transaction: every group of changes whose condition
// holds runs in order (a database at 2.09 or below, taken over from the
// older generation, is only marked). Nothing happens at the program's own
// version. Throws ErroBanco, leaving the database as it was, when a
// statement fails.
void AtualizaVersao(Banco& banco, int versao);

// The columns (table, column) that AtualizaVersao adds to a database at
// `versao`, which such a database therefore lacks; the columns it drops and
// adds again are not among them.
std::vector<std::pair<std::string, std::string>> ColunasAcrescentadas(
    int versao);

}  // namespace quv
