#pragma once

#include <string>

#include "data/QuvDataModule.h"
#include "rules/interacao.h"

// The database's open and close at start-up, around a backup or restore and
// at exit: the version check, the upgrade of older databases, the integrity
// check and index rebuild, the emptying of the scratch tables, and the
// takeover of an older installation's Paradox tables.

namespace quv {

// The program's own database version (4.06).
inline constexpr int kVersaoPrograma = 406;

// Connects the data module's database when it is not connected, refuses a
// database of a newer version (with its message), upgrades an older one,
// checks and reindexes every table and empties the scratch tables; true on
// success.
bool AbreBase(TDataMod& dados, Interacao& interacao);

// Closes the data module's database; true on success.
bool FechaBase(TDataMod& dados);

// True when the database version is at most 4.06; otherwise false with the
// version text ("4.07") for the message.
bool VerificaVersao(Banco& banco, std::string& versaoTexto);

// The message of a database written by a newer version.
std::string MensagemVersaoInferior(const std::string& versaoTexto);

// Empties the eleven scratch tables and restarts their numbering.
void LimpaTabelasTrabalho(Banco& banco);

// Rebuilds the indexes of one table of the catalogue.
void RecriaIndices(Banco& banco, const std::string& tabela);

// Looks for an older installation's Paradox tables in the data folder and,
// when the user agrees, imports them; true when there was nothing to
// recover, the user declined, or the recovery succeeded.
bool RecuperaBaseAnterior(TDataMod& dados, Interacao& interacao);

}  // namespace quv
