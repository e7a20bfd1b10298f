#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between the Windows-1252 text of the core and the UTF-8 of the
// database, the terminal and the windows.

namespace quv {

// Every byte becomes its character; the five undefined bytes (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 control codes U+0081 and so on, so that
// Utf8ParaCp1252 gives every byte back.
std::string Cp1252ParaUtf8(std::string_view cp1252);

// True when every byte is ASCII: the text is the same in both encodings.
bool SoAscii(std::string_view texto);

// Characters outside Windows-1252 and bad UTF-8 sequences become "?".
std::string Utf8ParaCp1252(std::string_view utf8);

// The text in Windows-1252; none when it is not UTF-8 or holds a character
// Windows-1252 does not have. For text typed by the user, where a "?" in
// place of a character would be stored unnoticed.
std::optional<std::string> Utf8ParaCp1252Exato(std::string_view utf8);

}  // namespace quv
