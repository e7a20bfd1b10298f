#pragma once

#include <string>

#include "data/banco.h"
#include "data/catalogo.h"

// The scratch tables as TEMP tables of the connection, which shadow their
// copies in the database file. The analyser's result tables are made at
// every open; those of the reports and of the extract, which every writer
// empties first (LimpaTabela), and the stock table the analyser no longer
// fills (it keeps the run's stock in memory), are made only then, so that
// an open spends nothing on the tables its run does not use. Until then a
// statement reads the file's copy, which is empty as the TEMP table would be.

namespace quv {

// The DDL of the TEMP table of a scratch table, with the indexes some
// query reads.
std::string DDLTabelaTrabalho(const TabelaCatalogo& tabela);

// Whether the scratch table is made when first emptied rather than at
// every open.
bool CriadaAoLimpar(const TabelaCatalogo& tabela);

// Empties the file's copies of the scratch tables made when first emptied
// that hold rows, so that a statement that reads one before its TEMP table
// is made finds it empty. Throws ErroBanco.
void EsvaziaCopiasCriadasAoLimpar(Banco& banco);

// Makes the TEMP table of a scratch table made when first emptied, when
// the connection lacks it; nothing for other tables. Throws ErroBanco.
void GaranteTabelaTrabalho(Banco& banco, const TabelaCatalogo& tabela);

}  // namespace quv
