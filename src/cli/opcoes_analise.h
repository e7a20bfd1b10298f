#pragma once

#include <string>

#include "cli/comandos.h"
#include "declaration/analise/respostas_analise.h"

// The options that answer the analyser's dialogs, shared by every command
// that ends in an analysis: which data to keep, the contact confirmation,
// the warning lists, the conversion, the reclassification and the folder to
// save in. Texts are Windows-1252.

namespace quv::cli {

// Whether the option is one of these, and whether it takes a value.
bool OpcaoDeAnalise(const std::string& nome);
bool OpcaoDeAnaliseTemValor(const std::string& nome);

// Reads these options from the arguments into `respostas` (other options
// are left alone); answers the first usage error, empty when none.
std::string LeRespostasAnalise(const Argumentos& argumentos,
                               RespostasAnalise& respostas);

// Why the answers stopped the analysis, naming the option (or the quvcli
// parametros option) that answers otherwise; empty for MotivoParada::Nenhum.
std::string TextoParada(const Parada& parada);

// The help lines of these options, each ended by a line break.
std::string AjudaOpcoesAnalise();

}  // namespace quv::cli
