#pragma once

#include <cstddef>
#include <span>

#include "base/texto.h"

// The normalisation of one field of a record, done where the field lies in
// its line: what the normalisation on reading does to a numeric field and
// to a name, without a text of its own.

namespace quv {

// The value trimmed and moved to the right end, "0" before it.
void MoveParaADireita(std::span<char> campo);

// Trims and zero-fills a numeric field (not empty); one with no blank or
// control character at either end is so already.
inline void ZeroEsquerdaNoLugar(std::span<char> campo) {
  if (EhBrancoOuControle(campo.front()) || EhBrancoOuControle(campo.back()))
    MoveParaADireita(campo);
}

// A name (not empty) as RemoveAcentos leaves it, at the start of its field,
// with blanks after it; answers its length as RemoveAcentos does.
std::size_t SemAcentosNoLugar(std::span<char> campo);

}  // namespace quv
