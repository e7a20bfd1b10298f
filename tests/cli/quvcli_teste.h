#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/banco_teste.h"

namespace quv::teste {

struct SaidaCli {
  int status = -1;
  std::string saida;  // standard output, UTF-8
  std::string erro;   // standard error, UTF-8
};

// Environment variables set for the child only: name and value.
using Ambiente = std::vector<std::pair<std::string, std::string>>;

// Runs quvcli with the arguments on the data folder of `base`, with the
// variables of `ambiente` added to its environment.
SaidaCli RodaQuvcli(const BaseTemporaria& base,
                    const std::vector<std::string>& argumentos,
                    const Ambiente& ambiente = {});

}  // namespace quv::teste
