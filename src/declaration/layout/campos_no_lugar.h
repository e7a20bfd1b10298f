#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/texto.h"

// The normalisation of one field of a record, done where the field lies in
// its line: what the normalisation on reading does to a numeric field and
// to a name, without a text of its own.

namespace quv {

// One bit for each position of a line of up to 256 characters.
class PosicoesDaLinha {
 public:
  static constexpr std::size_t kMaximo = 256;
  static constexpr std::size_t kBitsPalavra = 64;

  void Marca(std::size_t posicao) {
    bits_[posicao / kBitsPalavra] |= std::uint64_t{1} << posicao % kBitsPalavra;
  }
  // Marks the positions of the 64 from 64 * `palavra` whose bits are set.
  void MarcaPalavra(std::size_t palavra, std::uint64_t bits) {
    bits_[palavra] |= bits;
  }
  // True when a position is marked in both.
  bool Cruza(const PosicoesDaLinha& outras) const {
    std::uint64_t comuns = 0;
    for (std::size_t i = 0; i < bits_.size(); ++i)
      comuns |= bits_[i] & outras.bits_[i];
    return comuns != 0;
  }

 private:
  std::array<std::uint64_t, kMaximo / kBitsPalavra> bits_{};
};

// The positions among the line's first 256 that hold a blank or a control
// character, sixteen at a time.
PosicoesDaLinha BrancosDaLinha(std::span<const char> linha);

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
