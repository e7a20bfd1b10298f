#pragma once

#include <string>

#include "base/literal_cp1252.h"
#include "base/recusa.h"

// Error messages of the rules, looked up in the message table by the error
// number written with three digits.

namespace quv {

// Shown on a field that holds a control character (see
// TemCaractereControle), which no record of a declaration file may carry.
inline constexpr const char* kMensagemCaractereControle =
    "O campo tem uma quebra de linha, tabulação ou outro caractere de "_cp
    "controle, que o arquivo DOVRA não aceita. Corrija o texto."_cp;

class Interacao;
class Referencias;

// The text shown for an error number: the number with at least three digits
// ("009"), " - " and its message; or the not-found text with that number.
std::string TextoMensagem(int codigo, const Referencias& referencias);

// Shows the error number's text in an error message box.
void MostraErro(int codigo, const Referencias& referencias,
                Interacao& interacao);

// The refusal of `campo` with the error number's text.
Recusa RecusaDoErro(int codigo, std::string campo,
                    const Referencias& referencias);

// Shows the error number's text, then moves the focus back to `campo`.
void MostraErroFoco(int codigo, const std::string& campo,
                    const Referencias& referencias, Interacao& interacao);

}  // namespace quv
