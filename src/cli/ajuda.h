#pragma once

#include <string>

namespace quv::cli {

// Help texts, in Windows-1252.
std::string AjudaGeral();
std::string AjudaComando(const std::string& comando);

// Whether an option takes a value ("--dados PASTA") or is a flag.
bool OpcaoTemValor(const std::string& opcao);

}  // namespace quv::cli
