#include "cli/comandos.h"

#include <iostream>

namespace quv::cli {

int Executa(int, char**) {
  std::cout << "Uso: quvcli COMANDO [opções]\n";
  return 0;
}

}  // namespace quv::cli
