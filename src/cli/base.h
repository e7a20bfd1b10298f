#pragma once

#include <memory>
#include <string>

#include "cli/comandos.h"
#include "data/QuvDataModule.h"

namespace quv::cli {

// Takes the options that answer the questions of the data folder's opening
// out of the arguments and keeps them for AbreDados: --recuperar sim|nao
// and --confirmar-data. Answers the usage error of another value of
// --recuperar; empty when the options are absent or valid.
std::string TomaOpcoesAbertura(Argumentos& argumentos);

// Thrown by AbreDados when the data folder cannot be used, after the reason
// was written; the command ends with `saida` (Executa catches it).
struct DadosIndisponiveis {
  int saida;
};

// The one way of every command into its data folder, as the program's
// start-up goes: takes the folder's lock for the rest of the command (the
// desktop program open on it refuses the command; another command is
// waited for), opens and upgrades the database, recovers an older
// installation's tables (the question answered by --recuperar), checks
// today's date against the last access (an earlier one is refused unless
// --confirmar-data confirms it) and converts the month's deactivated CBO
// codes. Never null: throws DadosIndisponiveis with exit status 4, or 3
// when only the answer of --recuperar or --confirmar-data was missing.
std::unique_ptr<TDataMod> AbreDados(const std::string& pasta);

}  // namespace quv::cli
