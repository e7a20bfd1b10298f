#pragma once

#include <string>

// Text helpers shared by every part of the program. All of them work on
// Windows-1252 bytes; positions are byte offsets.

namespace quv {

// Empty after trimming leading and trailing blanks and control characters.
bool Vazio(const std::string& texto);

// Holds at least one of "-", ".", ",", "/", "\" or "*".
bool TemSeparador(const std::string& texto);

// Every character is 0-9; an empty text answers true.
bool SoDigitos(const std::string& texto);

// The text reads as a number (decimal separator ",") equal to zero; a text
// that is not a number answers false.
bool ValorZero(const std::string& texto);

// Characters 1-2, 3-4 and 5-8 form an existing day, month and year.
bool DataValida(const std::string& texto);

// Leading and trailing blanks and control characters removed.
std::string Apara(const std::string& texto);

// Trims and fills in front (or at the end) with the character up to n;
// a trimmed text longer than n comes back trimmed, not cut; a text whose
// trimmed length is exactly n comes back unchanged.
std::string PreencheEsquerda(const std::string& texto, char caractere,
                             std::size_t n);
std::string PreencheDireita(const std::string& texto, char caractere,
                            std::size_t n);

// A whole number written with zeros in front up to n digits ("00042").
std::string NumeroComZeros(long long numero, std::size_t n);

// Replaces the first occurrence of `de` in the text by `para`.
void SubstituiPrimeira(std::string& texto, const std::string& de,
                       const std::string& para);

// Removes every ".", "/", "-" and ",".
std::string RemovePontuacao(const std::string& texto);

// Removes every "," and "."; blanks stay.
std::string RemoveSeparadorDecimal(const std::string& texto);

// Removes blanks and "-", then fills with blanks in front to 8 characters.
std::string NormalizaTelefone(const std::string& texto);

// Removes every tab character, then trims.
std::string RemoveTabulacao(const std::string& texto);

// Removes tabs and trims, then replaces accented letters by plain upper-case
// letters and a few signs by a blank; answers whether anything was replaced.
bool RemoveAcentos(std::string& texto);

// Splits at the first occurrence of the separator; true only when both
// sides are non-blank. Without the separator the outputs stay untouched.
bool DivideTexto(const std::string& texto, const std::string& separador,
                 std::string& antes, std::string& depois);

// Upper-case of the ASCII letters; other bytes are kept.
std::string Maiusculas(const std::string& texto);

// Lower-case of the ASCII letters; other bytes are kept.
std::string Minusculas(const std::string& texto);

// Text to a non-negative whole number, or -1 when it is blank or not
// digits only (a guard for the rules, which test digits first).
long long NumeroOuMenosUm(const std::string& texto);

}  // namespace quv
