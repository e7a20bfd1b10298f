#pragma once

#include <string>

#include "base/interacao.h"

// The first-day confirmation of an establishment without its window: how
// the number of employees on the first day is kept, when "&Confirmar" may
// be pressed, and the question that guards a changed number.

namespace quv {

// The number as the dialog keeps it: trimmed and zero-filled to 5.
std::string NumeroPrimeiroDia(const std::string& texto);

// Whether a field's value lets "&Confirmar" be pressed: the number needs
// digits only, the other fields any text.
bool CampoPrimeiroDiaPreenchido(bool campoNumero, const std::string& valor);

// "&Confirmar" with the number typed: a number other than the one shown at
// opening stands only when the user answers Yes to the question that the
// application controls it. False when the user declined.
bool ConfirmaNumeroPrimeiroDia(const std::string& original,
                               const std::string& digitado,
                               Interacao& interacao);

}  // namespace quv
