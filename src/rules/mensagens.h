#pragma once

#include <string>

// Error messages of the rules, looked up in the message table by the error
// number written with three digits.

namespace quv {

class Interacao;
class Referencias;

// The text shown for an error number: the number with at least three digits
// ("009"), " - " and its message; or the not-found text with that number.
std::string TextoMensagem(int codigo, const Referencias& referencias);

// Shows the error number's text in an error message box.
void MostraErro(int codigo, const Referencias& referencias,
                Interacao& interacao);

// Shows the error number's text, then moves the focus back to `campo`.
void MostraErroFoco(int codigo, const std::string& campo,
                    const Referencias& referencias, Interacao& interacao);

}  // namespace quv
