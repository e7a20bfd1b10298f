#pragma once

#include "data/banco.h"
#include "rules/referencias.h"

// Reference tables: filled in the database from the shipped data files for
// the queries that join them, and held in memory for the rules straight
// from the same data.

namespace quv {

// Version of the shipped reference data (data/ref/VERSAO).
int VersaoReferenciasEmbutidas();

// Version of the reference data loaded in the database (0 when none).
int VersaoReferenciasCarregadas(Banco& banco);

// Replaces the contents of every reference table with the shipped data and
// records its version, in one transaction. Throws ErroBanco on failure.
void GravaReferencias(Banco& banco);

// The reference tables the rules consult, read from the shipped data
// compiled into the program (the same rows GravaReferencias writes), in
// Windows-1252. Made at the first call and shared by the whole process.
const Referencias& ReferenciasEmbutidas();

}  // namespace quv
