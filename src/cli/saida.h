#pragma once

#include <string>

// Output of quvcli: the core's Windows-1252 texts written as UTF-8.

namespace quv::cli {

// Writes a Windows-1252 text and a line break to standard output.
void Escreve(const std::string& cp1252);

// Writes a Windows-1252 text and a line break to standard error.
void EscreveErro(const std::string& cp1252);

// Writes a one-line usage message to standard error and answers the exit
// status of bad usage.
int UsoErrado(const std::string& cp1252);

}  // namespace quv::cli
