#pragma once

#include <array>
#include <cstddef>
#include <string>

// The texts of a form's fields, as every form model keeps them: one text
// per enumerator of `Campo`, whose values run from 0 to N - 1.

namespace quv {

template <typename Campo, std::size_t N>
class TextosCampos {
 public:
  static constexpr std::size_t kTamanho = N;

  const std::string& operator[](Campo campo) const {
    return textos_[static_cast<std::size_t>(campo)];
  }
  std::string& operator[](Campo campo) {
    return textos_[static_cast<std::size_t>(campo)];
  }
  // By position, for code that walks every field in order.
  const std::string& operator[](std::size_t i) const { return textos_[i]; }
  std::string& operator[](std::size_t i) { return textos_[i]; }

  // Every field empty.
  void Limpa() { textos_ = {}; }

  bool operator==(const TextosCampos&) const = default;

 private:
  std::array<std::string, N> textos_;
};

}  // namespace quv
