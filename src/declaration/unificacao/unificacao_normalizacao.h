#pragma once

#include <cstddef>
#include <span>

// The normalisation of the records C and X that a unification merges:
// NormalizaMovimentoNoLugar's result, with the places of the fields worked
// out once for each record length instead of once for each record.

namespace quv {

// Normalises in place a record C or X of a line exactly `tamanho` (150 or
// 240) long, as NormalizaMovimentoNoLugar does.
void NormalizaMovimentoUnificado(std::span<char> linha, std::size_t tamanho);

}  // namespace quv
