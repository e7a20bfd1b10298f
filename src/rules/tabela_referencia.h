#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/tabela_codigos.h"
#include "rules/tabela_fixa.h"

// One reference table as the rules consult it: the rows compiled into the
// program, read in place, and the rows added one by one (tests build their
// tables so), which take the place of a compiled row of the same code.
// Rows are views: an added row's texts are copied into text the table
// shares with its copies, so that a copy stays whole when the original
// goes. `Valor` lists its text fields with `Campos()`.

namespace quv {

template <typename Valor>
class TabelaReferencia {
 public:
  TabelaReferencia() = default;
  explicit TabelaReferencia(TabelaFixa<Valor> fixa) : fixa_(fixa) {}

  // The row of `codigo`, or null.
  const Valor* Busca(std::string_view codigo) const {
    if (!acrescentadas_.Valores().empty())
      if (const Valor* linha = acrescentadas_.Busca(codigo)) return linha;
    return fixa_.Busca(codigo);
  }

  // Adds a row, its texts copied, in place of the one of the same code.
  void Acrescenta(Valor linha) {
    std::string junto;
    for (const std::string_view* campo : linha.Campos()) junto += *campo;
    auto texto = std::make_shared<const std::string>(std::move(junto));
    std::string_view resto = *texto;
    for (std::string_view* campo : linha.Campos()) {
      *campo = resto.substr(0, campo->size());
      resto.remove_prefix(campo->size());
    }
    textos_.push_back(std::move(texto));
    acrescentadas_.Guarda(linha);
  }

  // Every row once: the added ones, then the compiled ones whose code no
  // added row took.
  std::vector<Valor> Linhas() const {
    std::vector<Valor> linhas = acrescentadas_.Valores();
    for (const Valor& linha : fixa_.linhas)
      if (acrescentadas_.Busca(linha.codigo) == nullptr)
        linhas.push_back(linha);
    return linhas;
  }

 private:
  TabelaFixa<Valor> fixa_;
  TabelaCodigos<Valor> acrescentadas_;
  std::vector<std::shared_ptr<const std::string>> textos_;
};

}  // namespace quv
