#pragma once

#include "data/banco.h"
#include "rules/referencias.h"

// Reference tables: filled in the database from the shipped data files, and
// read from the database into memory for the rules.

namespace quv {

// Version of the shipped reference data (data/ref/VERSAO).
int VersaoReferenciasEmbutidas();

// Version of the reference data loaded in the database (0 when none).
int VersaoReferenciasCarregadas(Banco& banco);

// Replaces the contents of every reference table with the shipped data and
// records its version, in one transaction. Throws ErroBanco on failure.
void GravaReferencias(Banco& banco);

// Reads every reference table into memory, converting to Windows-1252.
Referencias LeReferencias(Banco& banco);

}  // namespace quv
