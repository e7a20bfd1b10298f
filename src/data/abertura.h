#pragma once

#include <optional>
#include <string>

#include "base/interacao.h"
#include "data/QuvDataModule.h"

// The database's open and close at start-up, around a backup or restore and
// at exit: the version check, the upgrade of older databases, the integrity
// check and index rebuild when there is a reason for them, the scratch
// tables made anew, and the takeover of an older installation's Paradox
// tables.

namespace quv {

// The program's own database version (4.06).
inline constexpr int kVersaoPrograma = 406;

// When AbreBase checks the database and rebuilds its indexes.
enum class VerificacaoAbertura {
  SeAtualizada,  // only a database it upgrades from an older version
  Sempre,        // every database: after a run that did not close the
                 // folder, after a restore
};

// Connects the data module's database when it is not connected, removes
// the temporary files an interrupted run left (LimpaProvisorios), refuses a
// database of a newer version or, when it checks one, a damaged one (with
// its message), tells when an empty database file was created anew,
// upgrades an older one, rebuilds the indexes after a check, makes the
// scratch tables anew (CriaTabelasTrabalho) and dates the declarant; true
// on success.
bool AbreBase(
    TDataMod& dados, Interacao& interacao,
    VerificacaoAbertura verificacao = VerificacaoAbertura::SeAtualizada);

// AbreBase that also tells, in `motivo`, why a failing statement or file
// made it answer false, in the program's words (MensagemErroBanco); empty
// when a message box already told the user.
bool AbreBase(
    TDataMod& dados, Interacao& interacao, std::string& motivo,
    VerificacaoAbertura verificacao = VerificacaoAbertura::SeAtualizada);

// Closes the data module's database; true on success.
bool FechaBase(TDataMod& dados);

// The database version: the number in QuvD00.Versao; nullopt when there is
// no declarant row or its version is not a number.
std::optional<int> VersaoBanco(Banco& banco);

// True when the database version is at most 4.06; otherwise false with the
// version text ("4.07") for the message. Throws ErroBanco when the version
// cannot be read.
bool VerificaVersao(Banco& banco, std::string& versaoTexto);

// The message of a database written by a newer version.
std::string MensagemVersaoInferior(const std::string& versaoTexto);

// Makes the eleven scratch tables anew and empty as TEMP tables of the
// connection, which shadow the copies in the database file: what the
// analyser, the reports and the extract write there is never written to
// the file and goes with the connection. They carry only the indexes some
// query reads; those made when first emptied are only dropped here
// (tabelas_trabalho.h). Restarts their numbering.
void CriaTabelasTrabalho(Banco& banco);

// Empties the eleven scratch tables and restarts their numbering.
void LimpaTabelasTrabalho(Banco& banco);

// Rebuilds the indexes of one table of the catalogue, creating the table's
// missing indexes first. Throws ErroBanco for a name outside the catalogue
// or a failing statement.
void RecriaIndices(Banco& banco, const std::string& tabela);

// Whether the folder holds the five tables of an older installation
// (QUVD00, QUVESTABESTQ, QUVESTABCAD, QUVMOVCAD, QUVCADACERTO as ".DB"
// files, the names matched without regard to case).
bool ExisteBaseAnterior(const std::string& pasta);

// The question asked before an older installation's tables are imported.
std::string PerguntaBaseAnterior();

// Looks for an older installation's Paradox tables in the data folder and,
// when the user agrees, imports them; true when there was nothing to
// recover, the user declined, or the recovery succeeded. A failed import
// is shown (which table, and why) before false is answered.
bool RecuperaBaseAnterior(TDataMod& dados, Interacao& interacao);

}  // namespace quv
