#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "declaration/layout/linhas_arquivo.h"

// The records a unification kept, in the order met, found again by a key
// made of their fields: a flat table of views into the records, with no key
// text of its own. `Chave` gives Hash(registro) and Iguais(a, b) over the
// key's fields. Each establishment holds its own, so a table stays small.

namespace quv {

template <typename Chave>
class RegistrosVistos {
 public:
  // True when a record of the same key was kept; else keeps `registro`,
  // which must outlive the table.
  bool Visto(LinhaArquivo registro) {
    if (2 * (registros_.size() + 1) > casas_.size()) Cresce();
    const auto resumo = static_cast<std::uint32_t>(Chave::Hash(registro));
    Casa& casa = Procura(registro, resumo);
    if (casa.indice != kLivre) return true;
    casa = {resumo, static_cast<std::uint32_t>(registros_.size())};
    registros_.push_back(registro);
    return false;
  }

  // The records kept, in the order met.
  const std::vector<LinhaArquivo>& Registros() const { return registros_; }

 private:
  // An establishment's records are some tens: room for 64 spares most
  // tables from growing.
  static constexpr std::size_t kCasasIniciais = 128;
  static constexpr std::uint32_t kLivre = UINT32_MAX;

  // A slot holds the low half of the hash beside the index, so that a probe
  // reads the record only when they agree, and the slot is found again
  // when the table grows.
  struct Casa {
    std::uint32_t resumo = 0;
    std::uint32_t indice = kLivre;
  };

  Casa& Procura(std::string_view registro, std::uint32_t resumo) {
    const std::size_t mascara = casas_.size() - 1;
    for (std::size_t i = resumo & mascara;; i = (i + 1) & mascara) {
      Casa& casa = casas_[i];
      if (casa.indice == kLivre ||
          (casa.resumo == resumo &&
           Chave::Iguais(registros_[casa.indice], registro)))
        return casa;
    }
  }

  // Doubles the slots; the records get room for as many as the slots hold.
  void Cresce() {
    std::vector<Casa> antigas(casas_.empty() ? kCasasIniciais
                                             : 2 * casas_.size());
    antigas.swap(casas_);
    registros_.reserve(casas_.size() / 2);
    const std::size_t mascara = casas_.size() - 1;
    for (const Casa& antiga : antigas) {
      if (antiga.indice == kLivre) continue;
      std::size_t i = antiga.resumo & mascara;
      while (casas_[i].indice != kLivre) i = (i + 1) & mascara;
      casas_[i] = antiga;
    }
  }

  std::vector<Casa> casas_;
  std::vector<LinhaArquivo> registros_;
};

}  // namespace quv
