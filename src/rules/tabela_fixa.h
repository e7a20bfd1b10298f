#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A reference table read where it lies: its rows, an open-addressing index
// of their positions by code and, for tables with codes of one or two
// digits or capital letters ("7", "10", "SP"), a direct index of those.
// The tables compiled into the program come in this form, index and all,
// so that a start builds nothing; the program that writes them and the
// lookups share the hash and the slots below.

namespace quv {

// How many slots a direct index of short codes has: 0-9 and A-Z alone,
// then every pair of them.
inline constexpr std::size_t kSimbolosCurtos = 36;
inline constexpr std::size_t kCasasCurtas =
    kSimbolosCurtos + kSimbolosCurtos * kSimbolosCurtos;

// The hash of a code that places it in an index (64-bit FNV-1a, folded).
constexpr std::uint64_t HashCodigo(std::string_view codigo) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : codigo) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash ^ (hash >> 32);
}

// The slot of a short code in a direct index, or nullopt when the code is
// not one (longer, empty, or with another character).
constexpr std::optional<std::size_t> CasaCurta(std::string_view codigo) {
  auto simbolo = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
    return -1;
  };
  if (codigo.empty() || codigo.size() > 2) return std::nullopt;
  const int primeiro = simbolo(codigo[0]);
  if (primeiro < 0) return std::nullopt;
  if (codigo.size() == 1) return static_cast<std::size_t>(primeiro);
  const int segundo = simbolo(codigo[1]);
  if (segundo < 0) return std::nullopt;
  return kSimbolosCurtos +
         static_cast<std::size_t>(primeiro) * kSimbolosCurtos +
         static_cast<std::size_t>(segundo);
}

// The direct index of the short codes of `linhas` (each with a `codigo`):
// 1 + a row's position in the slot of its code; empty when no code is
// short.
template <typename Linhas>
std::vector<std::uint16_t> IndiceCurtoDe(const Linhas& linhas) {
  std::vector<std::uint16_t> curtas(kCasasCurtas, 0);
  bool algum = false;
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (const auto casa = CasaCurta(linhas[i].codigo)) {
      curtas[*casa] = static_cast<std::uint16_t>(i + 1);
      algum = true;
    }
  return algum ? curtas : std::vector<std::uint16_t>();
}

// Rows of type `Valor` (with a `codigo`) and their indexes, all owned by
// whoever made them. `casas` has a power of two slots, each 0 or 1 + the
// position of a row, and is at most half full; `curtas`, when not null,
// has kCasasCurtas slots alike for every short code of the rows.
template <typename Valor>
struct TabelaFixa {
  std::span<const Valor> linhas;
  std::span<const std::uint32_t> casas;
  const std::uint16_t* curtas = nullptr;

  // The row of `codigo`, or null.
  const Valor* Busca(std::string_view codigo) const {
    if (curtas != nullptr)
      if (const auto casa = CasaCurta(codigo)) return Linha(curtas[*casa]);
    if (casas.empty()) return nullptr;
    const std::size_t mascara = casas.size() - 1;
    for (std::size_t casa = HashCodigo(codigo) & mascara;;
         casa = (casa + 1) & mascara) {
      const Valor* linha = Linha(casas[casa]);
      if (linha == nullptr || linha->codigo == codigo) return linha;
    }
  }

  // The row of a slot's content, or null for an empty slot.
  const Valor* Linha(std::uint32_t posicao) const {
    return posicao == 0 ? nullptr : &linhas[posicao - 1];
  }
};

}  // namespace quv
