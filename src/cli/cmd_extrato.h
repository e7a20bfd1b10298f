#pragma once

#include <string>

#include "cli/comandos.h"

// quvcli extrato: the register's extract taken in, listed and, with --pdf,
// its pages written.

namespace quv::cli {

int Extrato(const Argumentos& argumentos, const PastaDoComando& pastaDados);

// The command's help text (Windows-1252).
std::string AjudaExtrato();

// Whether an option of the command takes a value.
bool OpcaoDoExtratoTemValor(const std::string& opcao);

}  // namespace quv::cli
