#pragma once

#include <string>

#include "data/QuvDataModule.h"

// The check of the database and the rebuild of its indexes. SQLite commits
// atomically, so they run only when there is a reason: after an upgrade,
// after a run that did not close the folder, after a restore, or when the
// user asks.

namespace quv {

struct ResultadoVerificacao {
  bool integra = true;
  std::string defeito;  // SQLite's first complaint, in English
};

// SQLite's first complaint about the pages and rows of the database (its
// quick check), in English; empty when the database is sound. Indexes that
// disagree with their tables are left to RecriaTodosIndices, which repairs
// them. Throws ErroBanco.
std::string DefeitoIntegridade(Banco& banco);

// Creates the missing indexes of every table of the catalogue and rebuilds
// every index, in one transaction. Throws ErroBanco.
void RecriaTodosIndices(Banco& banco);

// DefeitoIntegridade of the module's database; the module counts the check
// and remembers a defect (TDataMod::Danificada). Throws ErroBanco.
std::string ConfereIntegridade(TDataMod& dados);

// ConfereIntegridade and, when the database is sound, RecriaTodosIndices.
// Throws ErroBanco.
ResultadoVerificacao VerificaBase(TDataMod& dados);

// The result told to the user, in the program's words (Windows-1252).
std::string MensagemVerificacao(const ResultadoVerificacao& resultado,
                                const std::string& pasta);

}  // namespace quv
