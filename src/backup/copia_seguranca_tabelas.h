#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/progresso.h"
#include "data/catalogo.h"

// The six working tables of a backup, each kept in an archive member of its
// own: a one-table SQLite database holding that table's rows, so the
// archived declarant's version can be read before anything is replaced.

namespace quv {

// A table saved by a backup and the archive member that holds it
// ("QUVD00.DAT" for QuvD00).
struct TabelaCopia {
  const TabelaCatalogo* tabela;
  std::string membro;
};

// The six tables, in the order they are archived: QuvD00, QUVCADACERTO,
// QUVESTABCAD, QUVESTABESTQ, QUVMOVCAD and TABELAS.
const std::vector<TabelaCopia>& TabelasCopia();

// Writes into the new file `membro` a database holding the table of the
// database file `arquivoBanco` with its rows: the catalogue's columns that
// the table has, in catalogue order, and the catalogue's indexes over them.
// Throws ErroBanco when a statement fails.
void GravaMembroTabela(const std::string& arquivoBanco,
                       const TabelaCatalogo& tabela,
                       const std::filesystem::path& membro);

// What the replacement of the tables found.
enum class Substituicao {
  Feita,      // the six tables now hold the archive's rows
  Posterior,  // the archive was made by a newer version: nothing replaced
};

// Replaces the six tables of the database file `arquivoBanco` by the rows
// of the members in `pasta` (named as TabelasCopia says), read as data
// only (MembroCopia): each member must hold exactly its table as the
// archived declarant's version has it (the columns the upgrade adds since
// then missing), and the live tables are then rebuilt from the catalogue,
// filled with bound inserts and, for an earlier version, upgraded by the
// program's own upgrade. All of it is one transaction, so a refused member
// or a failing upgrade leaves the database as it was. Throws ErroBanco for
// a missing, unreadable or differently shaped member.
Substituicao SubstituiTabelas(const std::string& arquivoBanco,
                              const std::filesystem::path& pasta,
                              Progresso& progresso);

}  // namespace quv
