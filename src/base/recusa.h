#pragma once

#include <optional>
#include <string>
#include <utility>

// How a form model answers a step the user may not take: the windows show
// the refusal and send the focus back, quvcli names the option.

namespace quv {

// A refused field: the component that takes the focus back, the number of
// the message shown (0 when its text has none) and the text of the error
// box ("" when nothing is shown, as after a question answered No, or when
// the step did nothing). Texts are Windows-1252.
struct Recusa {
  std::string campo{};
  int mensagem = 0;
  std::string texto{};
};

// What a step of a form answers: accepted, or refused with its Recusa.
// Tests true when accepted.
class Aceite {
 public:
  Aceite() = default;
  // A refusal converts, so a step can `return Recusa{...}`.
  Aceite(Recusa recusa)  // NOLINT(google-explicit-constructor)
      : recusa_(std::move(recusa)) {}

  explicit operator bool() const { return !recusa_.has_value(); }

  // The refusal; only when refused.
  const Recusa& Recusado() const { return *recusa_; }

 private:
  std::optional<Recusa> recusa_;
};

// Runs the checks in order and answers the first refusal, or accepted when
// every one accepts; the checks after a refusal do not run.
template <typename... Criticas>
Aceite PrimeiraRecusa(Criticas&&... criticas) {
  Aceite aceite;
  static_cast<void>(((aceite = criticas(), !aceite) || ...));
  return aceite;
}

}  // namespace quv
