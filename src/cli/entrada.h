#pragma once

#include <optional>
#include <string>

// Input of quvcli: arguments arrive as UTF-8 and become the core's
// Windows-1252 here.

namespace quv::cli {

// The text of an option in Windows-1252; none when it holds a character
// Windows-1252 does not have, a control character (a line feed, a tab...)
// or bytes that are not UTF-8.
std::optional<std::string> TextoDaOpcao(const std::string& utf8);

// The refusal of such a value, naming the option ("--razao-social").
std::string RecusaTextoDaOpcao(const std::string& opcao);

}  // namespace quv::cli
