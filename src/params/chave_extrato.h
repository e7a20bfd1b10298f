#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The key material of the register's extract: a password of six decimal
// digits and the two 32-bit keys MultKey and AddKey. It comes only from the
// settings file and is never shown, logged or written out.

namespace quv {

struct ChaveExtrato {
  std::string senha;  // six decimal digits
  std::uint32_t multKey = 0;
  std::uint32_t addKey = 0;
};

// Reads "SENHA,MULTKEY,ADDKEY": six decimal digits and two unsigned 32-bit
// whole numbers in decimal, blanks around each part allowed. Nothing for
// any other text.
std::optional<ChaveExtrato> LeChaveExtrato(std::string_view texto);

}  // namespace quv
