#pragma once

#include <array>
#include <cstddef>

// Portuguese texts are written in the source as UTF-8 and turned into the
// Windows-1252 bytes of declaration files and of the core while compiling:
// "Competência"_cp is a null-terminated `const char*` to those bytes. A
// character that Windows-1252 lacks stops the build.

namespace quv {

namespace literal {

// A string literal as a template argument.
template <std::size_t N>
struct Utf8 {
  char bytes[N];
  consteval Utf8(const char (&texto)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = texto[i];
  }
};

// The Windows-1252 byte of a code point from 0x80 up, or -1.
constexpr int ByteCp1252(unsigned ponto) {
  if (ponto >= 0xA0 && ponto <= 0xFF) return static_cast<int>(ponto);
  constexpr unsigned kAltos[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] != 0 && kAltos[i] == ponto) return 0x80 + i;
  return -1;
}

template <std::size_t N>
struct Cp1252 {
  std::array<char, N> bytes{};
};

// Decodes the UTF-8 text and writes its Windows-1252 bytes.
template <std::size_t N>
constexpr Cp1252<N> Converte(const Utf8<N>& texto) {
  Cp1252<N> saida;
  std::size_t j = 0;
  for (std::size_t i = 0; i + 1 < N;) {
    auto b = static_cast<unsigned char>(texto.bytes[i]);
    unsigned ponto = b;
    std::size_t seguintes = 0;
    if (b >= 0xF0) {
      ponto = b & 0x07u;
      seguintes = 3;
    } else if (b >= 0xE0) {
      ponto = b & 0x0Fu;
      seguintes = 2;
    } else if (b >= 0xC0) {
      ponto = b & 0x1Fu;
      seguintes = 1;
    } else if (b >= 0x80) {
      throw "texto UTF-8 inválido";
    }
    for (std::size_t k = 1; k <= seguintes; ++k) {
      if (i + k + 1 > N) throw "texto UTF-8 inválido";
      ponto = (ponto << 6) |
              (static_cast<unsigned char>(texto.bytes[i + k]) & 0x3Fu);
    }
    i += seguintes + 1;
    if (ponto < 0x80) {
      saida.bytes[j++] = static_cast<char>(ponto);
      continue;
    }
    int byte = ByteCp1252(ponto);
    if (byte < 0) throw "caractere sem Windows-1252";
    saida.bytes[j++] = static_cast<char>(byte);
  }
  saida.bytes[j] = '\0';
  return saida;
}

template <Utf8 texto>
inline constexpr auto kConvertido = Converte(texto);

}  // namespace literal

// "Competência"_cp: the Windows-1252 bytes of the text, null-terminated.
template <literal::Utf8 texto>
constexpr const char* operator""_cp() {
  return literal::kConvertido<texto>.bytes.data();
}

}  // namespace quv
