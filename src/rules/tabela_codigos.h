#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/tabela_fixa.h"

// The rows of one reference table by their code (`Valor::codigo`), built
// row by row: kept in one array in the order they came and found through
// an open-addressing index of their positions, in the form TabelaFixa
// reads, so that a lookup compares one or two codes.

namespace quv {

template <typename Valor>
class TabelaCodigos {
 public:
  // The row of `codigo`, or null. Valid until the next Guarda.
  const Valor* Busca(std::string_view codigo) const {
    return Vista().Busca(codigo);
  }

  // Stores the row, in place of the one of the same code.
  void Guarda(Valor valor) {
    if ((valores_.size() + 1) * 2 > casas_.size())
      Reindexa(std::max<std::size_t>(kCasasIniciais, casas_.size() * 2));
    std::uint32_t& posicao = casas_[Casa(valor.codigo)];
    if (posicao != kVazia) {
      valores_[posicao - 1] = std::move(valor);
      return;
    }
    valores_.push_back(std::move(valor));
    posicao = static_cast<std::uint32_t>(valores_.size());
  }

  // Every row, in the order they were first stored.
  const std::vector<Valor>& Valores() const { return valores_; }

  // The index: by slot, kVazia or 1 + the position of a row in Valores().
  const std::vector<std::uint32_t>& Casas() const { return casas_; }

  // The rows and their index read in place, valid until the next Guarda.
  TabelaFixa<Valor> Vista() const { return {valores_, casas_}; }

 private:
  static constexpr std::uint32_t kVazia = 0;
  static constexpr std::size_t kCasasIniciais = 16;

  // The slot of `codigo`: its own, or the empty one where it would go.
  // The index is at most half full, so the probe always ends.
  std::size_t Casa(std::string_view codigo) const {
    const std::size_t mascara = casas_.size() - 1;
    std::size_t casa = HashCodigo(codigo) & mascara;
    while (casas_[casa] != kVazia &&
           valores_[casas_[casa] - 1].codigo != codigo)
      casa = (casa + 1) & mascara;
    return casa;
  }

  // Rebuilds the index with `casas` slots, a power of two.
  void Reindexa(std::size_t casas) {
    casas_.assign(casas, kVazia);
    for (std::size_t i = 0; i < valores_.size(); ++i)
      casas_[Casa(valores_[i].codigo)] = static_cast<std::uint32_t>(i + 1);
  }

  std::vector<Valor> valores_;
  std::vector<std::uint32_t> casas_;  // kVazia, or 1 + index into valores_
};

}  // namespace quv
