#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A direct index of the codes of one or two digits or capital letters
// ("7", "10", "SP"): the analyser looks such codes up for every record, and
// a slot of a small array is found without comparing texts. The index
// keeps copies of the values, so that a copy of its owner stays whole.

namespace quv {

template <typename Valor>
class IndiceCurto {
 public:
  // The slot of a code, or nullopt when the code is not one this index
  // holds (longer, empty, or with another character).
  static std::optional<std::size_t> Casa(std::string_view codigo) {
    if (codigo.empty() || codigo.size() > 2) return std::nullopt;
    const int primeiro = Simbolo(codigo[0]);
    if (primeiro < 0) return std::nullopt;
    if (codigo.size() == 1) return static_cast<std::size_t>(primeiro);
    const int segundo = Simbolo(codigo[1]);
    if (segundo < 0) return std::nullopt;
    return kSimbolos + static_cast<std::size_t>(primeiro) * kSimbolos +
           static_cast<std::size_t>(segundo);
  }

  // The value of a code whose slot is `casa`, or null.
  const Valor* Busca(std::size_t casa) const {
    const std::uint16_t posicao = posicoes_[casa];
    return posicao == 0 ? nullptr : &valores_[posicao - 1];
  }

  // Stores or replaces the value of the code of slot `casa`.
  void Guarda(std::size_t casa, const Valor& valor) {
    std::uint16_t& posicao = posicoes_[casa];
    if (posicao != 0) {
      valores_[posicao - 1] = valor;
      return;
    }
    valores_.push_back(valor);
    posicao = static_cast<std::uint16_t>(valores_.size());
  }

 private:
  static constexpr std::size_t kSimbolos = 36;  // 0-9 and A-Z
  // One-symbol codes take the first slots, two-symbol codes the rest.
  static constexpr std::size_t kCasas = kSimbolos + kSimbolos * kSimbolos;

  static int Simbolo(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
    return -1;
  }

  std::array<std::uint16_t, kCasas> posicoes_{};  // 1 + index into valores_
  std::vector<Valor> valores_;
};

}  // namespace quv
