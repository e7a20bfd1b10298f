#pragma once

#include <string>
#include <vector>

#include "data/banco_teste.h"

namespace quv::teste {

struct SaidaCli {
  int status = -1;
  std::string saida;  // standard output, UTF-8
  std::string erro;   // standard error, UTF-8
};

// Runs quvcli with the arguments on the data folder of `base`.
SaidaCli RodaQuvcli(const BaseTemporaria& base,
                    const std::vector<std::string>& argumentos);

}  // namespace quv::teste
