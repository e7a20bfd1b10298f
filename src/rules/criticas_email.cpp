#include "rules/criticas_email.h"

#include "base/texto.h"

namespace quv {

namespace {

bool Letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A letter, a digit or "_".
bool Palavra(char c) { return Letra(c) || (c >= '0' && c <= '9') || c == '_'; }

// The signs that may not follow one another.
bool Sinal(char c) { return c == '.' || c == '_' || c == '-'; }
bool ArrobaOuPonto(char c) { return c == '@' || c == '.'; }

// Letters, digits and "_", "-", "." and "@" only, not starting with a sign
// or "@", without two signs (or "@" and ".") in a row.
bool CaracteresValidos(std::string_view endereco) {
  for (char c : endereco)
    if (!Palavra(c) && c != '-' && c != '.' && c != '@') return false;
  if (Sinal(endereco[0]) || endereco[0] == '@') return false;
  for (std::size_t i = 1; i < endereco.size(); ++i)
    if ((Sinal(endereco[i - 1]) && Sinal(endereco[i])) ||
        (ArrobaOuPonto(endereco[i - 1]) && ArrobaOuPonto(endereco[i])))
      return false;
  return true;
}

// A single "@", followed by letters, digits, "_" or "-" and then a ".".
bool DominioValido(std::string_view endereco) {
  std::size_t arroba = endereco.find('@');
  if (arroba == std::string_view::npos ||
      endereco.find('@', arroba + 1) != std::string_view::npos)
    return false;
  std::size_t fim = arroba + 1;
  while (fim < endereco.size() &&
         (Palavra(endereco[fim]) || endereco[fim] == '-'))
    ++fim;
  return fim > arroba + 1 && fim < endereco.size() && endereco[fim] == '.';
}

// The part after the last "." is two or three letters.
bool FinalValido(std::string_view endereco) {
  std::size_t ponto = endereco.rfind('.');
  if (ponto == std::string_view::npos) return false;
  std::string_view final = endereco.substr(ponto + 1);
  if (final.size() < 2 || final.size() > 3) return false;
  for (char c : final)
    if (!Letra(c)) return false;
  return true;
}

}  // namespace

int CriticaEmail(std::string_view email) {
  std::string_view endereco = Aparado(email);
  if (endereco.empty()) return 0;
  if (endereco.size() > kTamanhoEmail) return 194;
  bool valido = CaracteresValidos(endereco) && DominioValido(endereco) &&
                FinalValido(endereco);
  return valido ? 0 : 194;
}

}  // namespace quv
