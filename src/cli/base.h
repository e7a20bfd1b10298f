#pragma once

#include <string>

#include "cli/comandos.h"
#include "data/abertura_pasta.h"

namespace quv::cli {

// Takes the options that answer the questions of the data folder's opening
// out of the arguments into `pasta`: --recuperar sim|nao and
// --confirmar-data. Answers the usage error of another value of
// --recuperar; empty when the options are absent or valid.
std::string TomaOpcoesAbertura(Argumentos& argumentos, PastaDoComando& pasta);

// Thrown when a command ends early, after its reason was written (the data
// folder cannot be used, an option the opening or the analysis needs is
// missing); the command ends with `saida` (Executa catches it).
struct ComandoEncerrado {
  int saida;
};

// A command's open data folder: the data module, with the folder's lock
// held until the command ends.
class DadosDoComando {
 public:
  explicit DadosDoComando(PastaDeDados abertura)
      : abertura_(std::move(abertura)) {}

  TDataMod& operator*() const { return *abertura_.dados; }
  TDataMod* operator->() const { return abertura_.dados.get(); }

 private:
  PastaDeDados abertura_;
};

// The one way of every command into its data folder, as the program's
// start-up goes (AbrePastaDeDados): the folder's lock (the desktop program
// open on it refuses the command; another command is waited for), the
// database's opening and upgrade, the recovery of an older installation's
// tables (the question answered by --recuperar); then today's date against
// the last access (an earlier one is refused unless --confirmar-data
// confirms it) and the conversion of the month's deactivated CBO codes.
// Throws ComandoEncerrado with exit status 4, or 3 when only the answer
// of --recuperar or --confirmar-data was missing.
DadosDoComando AbreDados(const PastaDoComando& pasta);

}  // namespace quv::cli
