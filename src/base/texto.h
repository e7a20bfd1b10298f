#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/digitos_palavra.h"

// Text helpers shared by every part of the program. All of them work on
// Windows-1252 bytes; positions are byte offsets.

namespace quv {

// The small tests below are called for nearly every field of a file, so
// they are defined here, where the compiler can inline them.

constexpr bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// A blank or a control character, which trimming removes.
constexpr bool EhBrancoOuControle(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// The text without its leading and trailing blanks and control characters,
// as a view into it.
inline std::string_view Aparado(std::string_view texto) {
  std::size_t inicio = 0;
  std::size_t fim = texto.size();
  while (inicio < fim && EhBrancoOuControle(texto[inicio])) ++inicio;
  while (fim > inicio && EhBrancoOuControle(texto[fim - 1])) --fim;
  return texto.substr(inicio, fim - inicio);
}

// Empty after trimming leading and trailing blanks and control characters:
// no character but those. Stops at the first other one.
inline bool Vazio(std::string_view texto) {
  for (char c : texto)
    if (!EhBrancoOuControle(c)) return false;
  return true;
}

// One of "-", ".", ",", "/", "\" or "*", which separate parts of a number.
constexpr bool EhSeparador(char c) {
  return c == '-' || c == '.' || c == ',' || c == '/' || c == '\\' || c == '*';
}

// Holds at least one of "-", ".", ",", "/", "\" or "*".
inline bool TemSeparador(std::string_view texto) {
  for (char c : texto)
    if (EhSeparador(c)) return true;
  return false;
}

// Every character is 0-9; an empty text answers true.
inline bool SoDigitos(std::string_view texto) {
  for (char c : texto)
    if (!EhDigito(c)) return false;
  return true;
}

// The text reads as a number (decimal separator ",") equal to zero; a text
// that is not a number answers false.
bool ValorZero(std::string_view texto);

// What the rules ask of a numeric field, in the order they ask it: blank
// (Vazio), else holding a separator (TemSeparador), else holding another
// character that is not a digit (SoDigitos false), else digits that are
// all "0" (ValorZero) or not.
enum class FormaNumero { Vazio, ComSeparador, NaoNumerico, Zero, Numero };

namespace detalhe {

// What FormaDe tells apart in a byte, as bits: a blank or control
// character, a separator, any other byte than a digit, a digit other than
// "0".
inline constexpr std::uint8_t kBranco = 1;
inline constexpr std::uint8_t kSeparador = 2;
inline constexpr std::uint8_t kNaoDigito = 4;
inline constexpr std::uint8_t kDigitoNaoZero = 8;

constexpr std::array<std::uint8_t, 256> MontaClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (std::size_t b = 0; b < classes.size(); ++b) {
    const char c = static_cast<char>(b);
    if (EhDigito(c)) {
      classes[b] = c == '0' ? 0 : kDigitoNaoZero;
      continue;
    }
    classes[b] = kNaoDigito;
    if (EhBrancoOuControle(c)) classes[b] |= kBranco;
    if (EhSeparador(c)) classes[b] |= kSeparador;
  }
  return classes;
}

inline constexpr std::array<std::uint8_t, 256> kClasses = MontaClasses();

// The form of a text of eight bytes or more that is digits only, read eight
// bytes at a time (the last eight overlapping the ones before); none for
// any other text.
inline std::optional<FormaNumero> FormaDosDigitos(std::string_view texto) {
  constexpr std::size_t kPalavra = sizeof(std::uint64_t);
  if (texto.size() < kPalavra) return std::nullopt;
  bool naoZero = false;
  for (std::size_t inicio = 0;; inicio += kPalavra) {
    inicio = std::min(inicio, texto.size() - kPalavra);
    const std::uint64_t palavra = PalavraDe(texto.data() + inicio);
    if (!OitoDigitos(palavra)) return std::nullopt;
    naoZero = naoZero || palavra != 0x30 * kUns;
    if (inicio + kPalavra == texto.size())
      return naoZero ? FormaNumero::Numero : FormaNumero::Zero;
  }
}

}  // namespace detalhe

// The form of the text, read in one pass: each byte's classes looked up
// and gathered, with no branch on the byte; a long run of digits, the
// usual field, a word at a time.
inline FormaNumero FormaDe(std::string_view texto) {
  using namespace detalhe;
  if (std::optional<FormaNumero> forma = FormaDosDigitos(texto)) return *forma;
  std::uint8_t algum = 0;        // a class some byte has
  std::uint8_t todos = kBranco;  // blank while every byte is
  for (char c : texto) {
    const std::uint8_t classe = kClasses[static_cast<unsigned char>(c)];
    algum |= classe;
    todos &= classe;
  }
  if (todos & kBranco) return FormaNumero::Vazio;
  if (algum & kSeparador) return FormaNumero::ComSeparador;
  if (algum & kNaoDigito) return FormaNumero::NaoNumerico;
  return algum & kDigitoNaoZero ? FormaNumero::Numero : FormaNumero::Zero;
}

// Characters 1-2, 3-4 and 5-8 form an existing day, month and year.
bool DataValida(std::string_view texto);

// Leading and trailing blanks and control characters removed.
std::string Apara(std::string_view texto);

// Holds a control character (bytes below the blank, 0x7F, or one of the
// bytes Windows-1252 leaves undefined), which no record may carry: a line
// feed or a NUL would break the file's lines.
bool TemCaractereControle(std::string_view texto);

// Trims and fills in front (or at the end) with the character up to n;
// a trimmed text longer than n comes back trimmed, not cut; a text whose
// trimmed length is exactly n comes back unchanged.
std::string PreencheEsquerda(std::string_view texto, char caractere,
                             std::size_t n);
std::string PreencheDireita(std::string_view texto, char caractere,
                            std::size_t n);

// A whole number written with zeros in front up to n digits ("00042").
std::string NumeroComZeros(long long numero, std::size_t n);

// Replaces the first occurrence of `de` in the text by `para`.
void SubstituiPrimeira(std::string& texto, std::string_view de,
                       std::string_view para);

// Removes every ".", "/", "-" and ",".
std::string RemovePontuacao(std::string_view texto);

// Removes every "," and "."; blanks stay.
std::string RemoveSeparadorDecimal(std::string_view texto);

// Removes blanks and "-", then fills with blanks in front to 8 characters.
std::string NormalizaTelefone(std::string_view texto);

// Removes every tab character, then trims.
std::string RemoveTabulacao(std::string_view texto);

// Removes tabs and trims, then replaces accented letters by plain upper-case
// letters and a few signs by a blank; answers whether anything was replaced.
bool RemoveAcentos(std::string& texto);

// The same on characters in place: the result is moved to the front of
// `texto` and its length answered; what lies after it is left as it was.
std::size_t RemoveAcentos(std::span<char> texto);

// Splits at the first occurrence of the separator into views of the two
// sides; true only when both are non-blank. Without the separator the
// outputs stay untouched.
bool DivideTexto(std::string_view texto, std::string_view separador,
                 std::string_view& antes, std::string_view& depois);

// Upper-case of an ASCII letter; any other byte is kept.
inline char Maiuscula(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Upper-case of the ASCII letters; other bytes are kept.
std::string Maiusculas(std::string_view texto);

// Maiusculas in place, sixteen bytes at a time; a text with no lower-case
// letter is only read.
void MaiusculasNoLugar(std::span<char> texto);

// Lower-case of the ASCII letters; other bytes are kept.
std::string Minusculas(std::string_view texto);

// The number written by a text of digits only (FormaDe Zero or Numero),
// or -1 when it is too long for one. From eight to fifteen digits, never
// too long, the first eight and the last eight are read as words.
inline long long ValorDosDigitos(std::string_view digitos) {
  constexpr std::size_t kPalavra = sizeof(std::uint64_t);
  if (digitos.size() >= kPalavra && digitos.size() < 2 * kPalavra)
    return static_cast<long long>(NumeroDeDuasPalavras(
        PalavraDe(digitos.data()),
        PalavraDe(digitos.data() + digitos.size() - kPalavra), digitos.size()));
  long long valor = 0;
  for (char c : digitos) {
    if (valor > 99999999999999LL) return -1;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// Text to a non-negative whole number, or -1 when it is blank or not
// digits only (a guard for the rules, which test digits first).
inline long long NumeroOuMenosUm(std::string_view texto) {
  std::string_view t = Aparado(texto);
  if (t.empty()) return -1;
  if (t.size() >= sizeof(std::uint64_t))
    return SoDigitos(t) ? ValorDosDigitos(t) : -1;
  // A short text, as codes are, is tested and read in one pass.
  long long valor = 0;
  for (char c : t) {
    if (!EhDigito(c)) return -1;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

}  // namespace quv
