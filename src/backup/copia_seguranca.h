#pragma once

#include <cstdint>
#include <string>

#include "backup/copia_seguranca_zip.h"
#include "base/interacao.h"
#include "base/progresso.h"
#include "data/QuvDataModule.h"
#include "params/parametros_sistema.h"

// Backup and restore of the user's working data ("Gerar Cópia de Segurança"
// and "Restaurar Cópia de Segurança"): the declarant, establishments,
// stocks, movements, corrections and the numbering table, kept in one zip
// archive. Messages go through the interaction, progress through the
// progress display; paths are in the file system's own encoding.

namespace quv {

// File name the destination button proposes.
inline constexpr const char* kArquivoCopia = "backup.quv";

// Component names of the two path fields, which receive the focus after an
// invalid path.
inline constexpr const char* kEdPathBkp = "edPathBkp";
inline constexpr const char* kEdPathOrigem = "edPathOrigem";

// How a backup or restore ended.
enum class ResultadoCopia {
  Concluida,     // the success message was shown; the window closes
  Falhou,        // an error message was shown; the window closes
  Interrompida,  // invalid path or replacement declined; the window stays
  Finaliza,      // the database cannot be used any more: the program ends
};

// The destination button: asks for a folder (asking again while the user
// declines to replace an archive already there) and answers the path of
// "backup.quv" in it; false, with an empty path, when the user cancels.
bool EscolheDestinoCopia(Interacao& interacao, std::string& caminho);

// The archive a path typed in the destination field names, blanks around
// it dropped: a folder means "backup.quv" in it, as the destination button
// answers. Empty, which "&Gerar" refuses as an invalid path, when the path
// is not absolute.
std::string DestinoDigitado(const std::string& digitado);

// Whether "&Gerar" still asks before replacing an archive: the destination
// button already asked when the user chose a folder that holds one.
enum class SubstituicaoArquivo { Pergunta, JaConfirmada };

// "&Gerar": archives the six working tables into `arquivo`. The database is
// closed around the archiving and reopened afterwards with the full
// start-up treatment. An archive already at `arquivo` is replaced, after
// the user agrees (once), only by a complete new one.
ResultadoCopia GeraCopiaSeguranca(
    TDataMod& dados, const std::string& arquivo, Interacao& interacao,
    Progresso& progresso,
    SubstituicaoArquivo substituicao = SubstituicaoArquivo::Pergunta);

// "&Restaurar": closes the database, replaces the tables (RestauraTabelas),
// then reopens the database, recovers an older installation if one is
// found, dates the declarant on success and reloads `parametros`.
ResultadoCopia RestauraCopiaSeguranca(TDataMod& dados,
                                      const std::string& origem,
                                      ParametrosSistema& parametros,
                                      Interacao& interacao,
                                      Progresso& progresso,
                                      std::uint64_t limite = kLimiteExtracao);

// How the replacement of the tables by an archive's ended.
enum class Restauracao {
  Feita,
  Posterior,  // the archive was made by a newer version
  Falhou,
};

// The replacement step of the restore, with the database closed: reads
// only the expected members of the archive `origem`, at most `limite`
// uncompressed bytes in all, into a private folder of the data folder that
// is removed at the end, and replaces the six working tables by them in one
// transaction (each member read as data only and holding exactly its
// table), or imports an older generation's archive of Paradox tables in one
// transaction. Anything but Feita leaves every table as it was.
Restauracao RestauraTabelas(TDataMod& dados, const std::string& origem,
                            Progresso& progresso,
                            std::uint64_t limite = kLimiteExtracao);

}  // namespace quv
