#pragma once

#include <string>
#include <string_view>

// Conversion between the Windows-1252 text of the core and the UTF-8 of the
// database, the terminal and the windows.

namespace quv {

// Every byte becomes its character; the five undefined bytes become U+FFFD.
std::string Cp1252ParaUtf8(std::string_view cp1252);

// Characters outside Windows-1252 and bad UTF-8 sequences become "?".
std::string Utf8ParaCp1252(std::string_view utf8);

}  // namespace quv
