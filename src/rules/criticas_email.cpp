#include "rules/criticas_email.h"

#include <regex>

#include "base/texto.h"

namespace quv {

namespace {

// A sign out of place, a doubled sign or a second "@": the address is bad.
const std::regex& PadraoInvalido() {
  static const std::regex padrao(
      R"([^@\-\.\w]|^[_@\.\-]|[\._\-]{2}|[@\.]{2}|(@)[^@]*\1)");
  return padrao;
}

// A domain name part followed by a point right after the "@".
const std::regex& PadraoDominio() {
  static const std::regex padrao(R"(@[\w\-]+\.)");
  return padrao;
}

// The address ends with a point and two or three letters.
const std::regex& PadraoFinal() {
  static const std::regex padrao(R"(\.[a-zA-Z]{2,3}$)");
  return padrao;
}

}  // namespace

int CriticaEmail(const std::string& email) {
  if (Vazio(email)) return 0;
  std::string endereco = Apara(email);
  // The bound keeps the matcher's recursion small.
  if (endereco.size() > kTamanhoEmail) return 194;
  if (std::regex_search(endereco, PadraoInvalido())) return 194;
  if (!std::regex_search(endereco, PadraoDominio())) return 194;
  if (!std::regex_search(endereco, PadraoFinal())) return 194;
  return 0;
}

}  // namespace quv
