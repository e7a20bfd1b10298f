#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/banco.h"

// Whole rows of a catalogued table, keyed by column name, with text in
// Windows-1252. Column names are checked against the catalogue, so a row
// never puts caller text into SQL.

namespace quv {

using LinhaTabela = std::map<std::string, Valor>;

// Inserts one row; columns absent from the catalogue throw ErroBanco.
void InsereLinha(Banco& banco, const std::string& tabela,
                 const LinhaTabela& linha);

// Updates every row of the table with the given columns.
void AtualizaTodas(Banco& banco, const std::string& tabela,
                   const LinhaTabela& linha);

// Every row of the table, in NUMREG order where it has one.
std::vector<LinhaTabela> LeTodas(Banco& banco, const std::string& tabela);

// The values of one column of the rows equal to `linha` in each of its
// columns.
std::vector<std::string> SelecionaIguais(Banco& banco,
                                         const std::string& tabela,
                                         const std::string& coluna,
                                         const LinhaTabela& linha);

// Text of a value in Windows-1252 ("" for NULL, digits for numbers).
std::string TextoDe(const Valor& valor);

}  // namespace quv
