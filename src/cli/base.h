#pragma once

#include <memory>
#include <string>

#include "cli/comandos.h"
#include "data/QuvDataModule.h"

namespace quv::cli {

// Takes the option --recuperar sim|nao out of the arguments and keeps its
// answer for AbreDados; answers the usage error of any other value, empty
// when the option is absent or valid.
std::string TomaOpcaoRecuperar(Argumentos& argumentos);

// Opens the data module of the folder as the program does at start-up,
// after taking the folder's lock for the rest of the command (the desktop
// program open on it refuses the command; another command is waited for):
// the open and upgrade of the database, then the recovery of an older
// installation's tables, the question answered by --recuperar. On failure,
// or when older tables are found without that option, writes the reason
// and answers null.
std::unique_ptr<TDataMod> AbreDados(const std::string& pasta);

// The exit status of a command whose AbreDados answered null: bad usage
// when only --recuperar was missing, else data unavailable.
int SaidaSemDados();

}  // namespace quv::cli
