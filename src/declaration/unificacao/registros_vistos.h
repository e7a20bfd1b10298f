#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The records a unification kept, found again by a key made of their
// fields: a flat table of views into the records, with no key text of its
// own. `Chave` gives Hash(registro) and Iguais(a, b) over the key's fields.

namespace quv {

template <typename Chave>
class RegistrosVistos {
 public:
  // True when a record of the same key was kept; else keeps `registro`,
  // which must outlive the table.
  bool Visto(std::string_view registro) {
    if (2 * (registros_.size() + 1) > casas_.size()) Cresce();
    const std::size_t hash = Chave::Hash(registro);
    std::uint32_t& casa = Casa(registro, hash);
    if (casa != kLivre) return true;
    casa = static_cast<std::uint32_t>(registros_.size());
    registros_.push_back(registro);
    hashes_.push_back(hash);
    return false;
  }

 private:
  static constexpr std::uint32_t kLivre = UINT32_MAX;

  std::uint32_t& Casa(std::string_view registro, std::size_t hash) {
    const std::size_t mascara = casas_.size() - 1;
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
      std::uint32_t& casa = casas_[i];
      if (casa == kLivre ||
          (hashes_[casa] == hash && Chave::Iguais(registros_[casa], registro)))
        return casa;
    }
  }

  void Cresce() {
    casas_.assign(casas_.empty() ? 1024 : 2 * casas_.size(), kLivre);
    const std::size_t mascara = casas_.size() - 1;
    for (std::size_t r = 0; r < registros_.size(); ++r) {
      std::size_t i = hashes_[r] & mascara;
      while (casas_[i] != kLivre) i = (i + 1) & mascara;
      casas_[i] = static_cast<std::uint32_t>(r);
    }
  }

  std::vector<std::uint32_t> casas_;  // index into registros_, or kLivre
  std::vector<std::string_view> registros_;
  std::vector<std::size_t> hashes_;
};

}  // namespace quv
