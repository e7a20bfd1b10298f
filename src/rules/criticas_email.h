#pragma once

#include <cstddef>
#include <string_view>

// Rule of the e-mail address of the declarant and the establishments.

namespace quv {

// Longest e-mail address a record or a window holds.
inline constexpr std::size_t kTamanhoEmail = 50;

// 0 for a blank address or an acceptable one: letters, digits, "_", "-"
// and "." around a single "@", not starting with a sign, without two signs
// in a row, a "." after the domain's first part and a final "." followed by
// two or three letters. Otherwise 194, also for a trimmed address longer
// than kTamanhoEmail. Callers first check blanks with CriticaEspaco.
int CriticaEmail(std::string_view email);

}  // namespace quv
