#pragma once

#include <string>

#include "data/banco.h"

// The program's own messages for what goes wrong with the database and its
// folder, in one place for quvcli and the windows. SQLite's English text
// never reaches the user: a failure is told by its result code.

namespace quv {

// The message for a failure of the database of the data folder `pasta`
// (a path in the file system's encoding; empty when the caller does not
// know it, and then not named): a damaged file, a read-only folder, a
// database in use, a full disk... An error of the program's own carries
// its Portuguese text, which is answered as it stands. Every message here
// is Windows-1252.
std::string MensagemErroBanco(const ErroBanco& erro, const std::string& pasta);

// The message of a damaged database, which only a backup repairs.
std::string MensagemBaseDanificada(const std::string& pasta);

// The message of a data folder where the program cannot write.
std::string MensagemPastaSomenteLeitura(const std::string& pasta);

// The message of a data folder that cannot be created or opened.
std::string MensagemPastaInacessivel(const std::string& pasta);

// The notice that an empty (0-byte) database file was found and a new
// database was created in its place.
std::string MensagemBaseVaziaRecriada(const std::string& pasta);

}  // namespace quv
