/*
 * Filters typed text by the kind of field and fixes its case. The whole text is refused as soon as
 * it has a control character or a character the field's kind refuses. Casing runs only after the
 * loop has accepted every character, so Letras tests the raw ASCII letters, and an accented letter
 * is refused there even though upper-casing would handle it.
 */
#include "rules/entrada_campo.h"

#include "base/texto.h"

namespace quv {

namespace {

// Upper case as the window's fields show it: the ASCII letters and the
// accented Windows-1252 letters, which the checks then make plain.
std::string MaiusculasCampo(const std::string& texto) {
  std::string maiusculo = Maiusculas(texto);
  for (char& c : maiusculo) {
    auto byte = static_cast<unsigned char>(c);
    // Accented lower-case bytes 0xE0 to 0xFE, except 0xF7, move down by 0x20 to their upper-case
    // byte.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
      c = static_cast<char>(byte - 0x20);
  }
  return maiusculo;
}

bool Letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool NormalizaEntrada(Entrada entrada, const std::string& texto,
                      std::string& campo) {
  // On a false return, `campo` keeps the characters accepted before the refused one.
  campo.clear();
  if (TemCaractereControle(texto)) return false;
  for (char c : texto) {
    switch (entrada) {
      case Entrada::Digitos:
        // The mask's separators are dropped, and any other non-digit refuses the text:
        // "12.345/6-7" becomes "1234567".
        if (EhDigito(c))
          campo += c;
        else if (c != '.' && c != '/' && c != '-' && c != ' ')
          return false;
        break;
      case Entrada::Letras:
        if (!Letra(c)) return false;
        campo += c;
        break;
      case Entrada::Salario:
        // A "," passes only while `campo` has none, so "1.518,00" passes and "1,5,0" fails at its
        // second ",".
        if (!EhDigito(c) && c != '.' &&
            (c != ',' || campo.find(',') != std::string::npos))
          return false;
        campo += c;
        break;
      case Entrada::Maiusculas:
      case Entrada::Minusculas:
      case Entrada::Livre:
        campo += c;
        break;
    }
  }
  if (entrada == Entrada::Letras || entrada == Entrada::Maiusculas)
    campo = MaiusculasCampo(campo);
  if (entrada == Entrada::Minusculas) campo = Minusculas(campo);
  return true;
}

}  // namespace quv
