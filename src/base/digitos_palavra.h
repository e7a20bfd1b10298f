#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Eight ASCII digits read as one little-endian word: tested and turned into
// their number without a loop over the bytes.

namespace quv {

static_assert(std::endian::native == std::endian::little,
              "digits are read as little-endian words");

// One in every byte of a word.
inline constexpr std::uint64_t kUns = 0x0101010101010101ULL;

// The eight bytes from `texto` as a word, the first the lowest.
inline std::uint64_t PalavraDe(const char* texto) {
  std::uint64_t palavra;
  std::memcpy(&palavra, texto, sizeof palavra);
  return palavra;
}

// The first `N` bytes (eight at most) from `texto` as the lowest bytes of a
// word, the rest zero. They are read by loads of four, two and one bytes
// joined by shifts, never gathered in memory first: a word loaded from
// bytes just stored apart waits for the stores to reach the cache.
template <std::size_t N>
std::uint64_t PalavraParcial(const char* texto) {
  static_assert(N <= sizeof(std::uint64_t));
  if constexpr (N == sizeof(std::uint64_t)) {
    return PalavraDe(texto);
  } else {
    const auto le = [texto]<typename T>(std::size_t inicio, T) {
      T parte;
      std::memcpy(&parte, texto + inicio, sizeof parte);
      return std::uint64_t{parte} << (8 * inicio);
    };
    std::uint64_t palavra = 0;
    std::size_t lidos = 0;
    if constexpr (N >= 4) {
      palavra = le(0, std::uint32_t{});
      lidos = 4;
    }
    if constexpr (N % 4 >= 2) {
      palavra |= le(lidos, std::uint16_t{});
      lidos += 2;
    }
    if constexpr (N % 2 == 1) palavra |= le(lidos, std::uint8_t{});
    return palavra;
  }
}

// True when the eight bytes are all ASCII digits: each has "3" as its high
// half, and adding 6 does not carry it past "9".
constexpr bool OitoDigitos(std::uint64_t palavra) {
  constexpr std::uint64_t kAltos = 0xF0 * kUns;
  return (palavra & kAltos) == 0x30 * kUns &&
         ((palavra + 0x06 * kUns) & kAltos) == 0x30 * kUns;
}

// The number written by eight ASCII digits, combining pairs, then fours,
// then the two halves.
constexpr std::uint64_t NumeroDeOito(std::uint64_t palavra) {
  palavra -= 0x30 * kUns;
  palavra = (palavra * 10 + (palavra >> 8)) & 0x00FF00FF00FF00FFULL;
  palavra = (palavra * 100 + (palavra >> 16)) & 0x0000FFFF0000FFFFULL;
  return (palavra * 10000 + (palavra >> 32)) & 0xFFFFFFFFULL;
}

// The number written by `largura` ASCII digits, eight to sixteen, given as
// their first eight and their last eight, which overlap below sixteen.
constexpr std::uint64_t NumeroDeDuasPalavras(std::uint64_t primeiros,
                                             std::uint64_t ultimos,
                                             std::size_t largura) {
  constexpr std::array<std::uint64_t, 9> kEscalas = {
      1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  const std::uint64_t escala = kEscalas[largura - sizeof(std::uint64_t)];
  return NumeroDeOito(primeiros) * escala + NumeroDeOito(ultimos) % escala;
}

}  // namespace quv
