#pragma once

#include <string>

// The options of quvcli movimento and acerto that take a value.

namespace quv::cli {

bool OpcaoDeCadastroTemValor(const std::string& nome);

}  // namespace quv::cli
