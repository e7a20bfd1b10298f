#include "base/cp1252.h"

#include <cstdint>
#include <optional>

namespace quv {

namespace {

// Characters of the bytes 0x80 to 0x9F. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control codes
// of the same number, as Windows converts them, so every byte survives a
// trip through the database.
constexpr char32_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AcrescentaUtf8(std::string& saida, char32_t c) {
  if (c < 0x80) {
    saida += static_cast<char>(c);
  } else if (c < 0x800) {
    saida += static_cast<char>(0xC0 | (c >> 6));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    saida += static_cast<char>(0xE0 | (c >> 12));
    saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    saida += static_cast<char>(0xF0 | (c >> 18));
    saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    saida += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The byte of a character; none when Windows-1252 has no such character.
std::optional<char> ByteDe(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kFaixa80[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// Decodes one UTF-8 sequence at i; advances i; none on bad input.
std::optional<char32_t> LeUtf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int extras = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extras < 0 || b > 0xF4) return std::nullopt;
  char32_t c = b & (0x3F >> extras);
  for (int k = 0; k < extras; ++k) {
    if (i >= s.size()) return std::nullopt;
    auto cont = static_cast<unsigned char>(s[i]);
    if ((cont & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (cont & 0x3F);
    ++i;
  }
  return c;
}

}  // namespace

bool SoAscii(std::string_view texto) {
  for (char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string Cp1252ParaUtf8(std::string_view cp1252) {
  if (SoAscii(cp1252)) return std::string(cp1252);
  std::string saida;
  saida.reserve(cp1252.size() + cp1252.size() / 8);
  for (char byte : cp1252) {
    auto b = static_cast<unsigned char>(byte);
    char32_t c = b;
    if (b >= 0x80 && b < 0xA0) c = kFaixa80[b - 0x80];
    AcrescentaUtf8(saida, c);
  }
  return saida;
}

std::string Utf8ParaCp1252(std::string_view utf8) {
  if (SoAscii(utf8)) return std::string(utf8);
  std::string saida;
  saida.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::optional<char32_t> c = LeUtf8(utf8, i);
    std::optional<char> byte = c ? ByteDe(*c) : std::nullopt;
    saida += byte.value_or('?');
  }
  return saida;
}

std::optional<std::string> Utf8ParaCp1252Exato(std::string_view utf8) {
  std::string saida;
  saida.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    std::optional<char32_t> c = LeUtf8(utf8, i);
    std::optional<char> byte = c ? ByteDe(*c) : std::nullopt;
    if (!byte) return std::nullopt;
    saida += *byte;
  }
  return saida;
}

}  // namespace quv
