#pragma once

#include <cstdint>
#include <string>

#include "data/banco.h"

// Establishments written straight into the tables, for the tests of the
// movement and correction registers.

namespace quv::teste {

// A QUVESTABCAD row and, when `estoque` is not negative, its stock row of
// the competência with that first-day stock and no totals.
void InsereEstabelecimento(Banco& banco, const std::string& tipo,
                           const std::string& identificador, int competencia,
                           std::int64_t estoque,
                           const std::string& alteracao = "1");

// TOTALADM, TOTALDESL and the final stock of the stock row, as "a/d/f".
std::string Totais(Banco& banco, int competencia,
                   const std::string& identificador);

// A valid PIS/PASEP: the ten digits given and their check digit.
std::string PISValido(const std::string& dezDigitos);

// A valid CEI: the eleven digits given and their check digit.
std::string CEIValido(const std::string& onzeDigitos);

}  // namespace quv::teste
