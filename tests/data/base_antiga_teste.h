#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "data/banco.h"

// Databases as older versions of the program left them, for the tests of
// the upgrade.

namespace quv::teste {

// Writes into `pasta` the database of an installation at `versao`: a new
// database less the columns and TABELAS rows that the upgrades from that
// version add, marked with that version. At 2.09 or below (data taken over
// from the older generation) and from 4.06 on, the layout is the current
// one.
void CriaBaseAntiga(const std::filesystem::path& pasta, int versao);

// The column names of a table, in upper case.
std::set<std::string> ColunasDe(Banco& banco, const std::string& tabela);

}  // namespace quv::teste
