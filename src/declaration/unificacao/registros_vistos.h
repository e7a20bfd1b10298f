#pragma once

#include <cstddef>
#include <cstdint>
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
    const std::size_t hash = Chave::Hash(registro);
    Casa& casa = Procura(registro, hash);
    if (casa.indice != kLivre) return true;
    casa = {hash, static_cast<std::uint32_t>(registros_.size())};
    registros_.push_back(registro);
    return false;
  }

  // The records kept, in the order met.
  const std::vector<LinhaArquivo>& Registros() const { return registros_; }

 private:
  static constexpr std::size_t kCasasIniciais = 16;
  static constexpr std::uint32_t kLivre = UINT32_MAX;

  // A slot holds the hash beside the index, so that a probe reads the
  // record only when the hashes agree.
  struct Casa {
    std::size_t hash = 0;
    std::uint32_t indice = kLivre;
  };

  Casa& Procura(std::string_view registro, std::size_t hash) {
    const std::size_t mascara = casas_.size() - 1;
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
      Casa& casa = casas_[i];
      if (casa.indice == kLivre ||
          (casa.hash == hash &&
           Chave::Iguais(registros_[casa.indice], registro)))
        return casa;
    }
  }

  void Cresce() {
    std::vector<Casa> antigas(casas_.empty() ? kCasasIniciais
                                             : 2 * casas_.size());
    antigas.swap(casas_);
    const std::size_t mascara = casas_.size() - 1;
    for (const Casa& antiga : antigas) {
      if (antiga.indice == kLivre) continue;
      std::size_t i = antiga.hash & mascara;
      while (casas_[i].indice != kLivre) i = (i + 1) & mascara;
      casas_[i] = antiga;
    }
  }

  std::vector<Casa> casas_;
  std::vector<LinhaArquivo> registros_;
};

}  // namespace quv
