#include "cli/saida.h"

#include <iostream>

#include "base/cp1252.h"
#include "cli/comandos.h"

namespace quv::cli {

namespace {

// Message boxes break lines with carriage returns; a terminal wants "\n".
std::string ParaTerminal(const std::string& cp1252) {
  std::string texto = Cp1252ParaUtf8(cp1252);
  for (char& c : texto)
    if (c == '\r') c = '\n';
  return texto;
}

}  // namespace

void Escreve(const std::string& cp1252) {
  std::cout << ParaTerminal(cp1252) << '\n';
}

void EscreveErro(const std::string& cp1252) {
  std::cerr << ParaTerminal(cp1252) << '\n';
}

int UsoErrado(const std::string& cp1252) {
  EscreveErro(cp1252 + " Use \"quvcli --help\".");
  return kSaidaUsoErrado;
}

}  // namespace quv::cli
