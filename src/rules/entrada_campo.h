#pragma once

#include <string>

// How the form models take what a user types into a field, as the masked
// and cased edit boxes of the windows hold it. Texts are Windows-1252.

namespace quv {

// What a field takes when text is put in it.
enum class Entrada {
  Digitos,     // masked digits; the mask's separators are dropped
  Letras,      // masked letters, upper case
  Salario,     // digits, "." and one ","
  Maiusculas,  // free text in upper case
  Minusculas,  // free text in lower case
  Livre,       // free text kept as typed, for the field's rule to judge
};

// The text as a field of the kind holds it; false when it refuses a
// character.
bool NormalizaEntrada(Entrada entrada, const std::string& texto,
                      std::string& campo);

}  // namespace quv
