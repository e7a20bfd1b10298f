#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "base/interacao.h"
#include "data/QuvDataModule.h"
#include "data/marca_abertura.h"
#include "data/trava_pasta.h"

// The one way of the desktop program and of every quvcli command into a
// data folder: the folder's lock, the database's opening with its version
// check and upgrade, and the takeover of an older installation's tables.
// What each caller checks next (today's date, the month's deactivated CBO
// codes) belongs to the parameters and to the reclassification.

namespace quv {

// How far the opening went.
enum class SituacaoAbertura {
  Aberta,                   // the lock is held and the database is ready
  PastaRecusada,            // the lock was refused (see situacaoTrava)
  BaseRecusada,             // the database could not be opened or upgraded
  BaseAnteriorSemResposta,  // older tables found and no answer allowed
  RecuperacaoFalhou,        // the older tables could not be imported
};

struct PedidoAbertura {
  UsoPasta uso = UsoPasta::Comando;
  // How long to wait for a quvcli command that holds the folder.
  std::chrono::milliseconds espera{0};
  // Told once before that wait; may be empty.
  std::function<void()> aoEsperar;
  // False when older tables must not be asked about (a command given no
  // answer for them): their presence stops the opening instead.
  bool perguntaBaseAnterior = true;
};

// The opened folder. At its end the database closes, the mark of the
// folder in use goes when the folder was open and found sound (so a
// defect is looked for again at the next opening), and the lock is
// released.
struct PastaDeDados {
  PastaDeDados() = default;
  PastaDeDados(PastaDeDados&&) = default;
  PastaDeDados& operator=(PastaDeDados&&) = default;
  ~PastaDeDados();

  std::unique_ptr<TravaPasta> trava;
  std::unique_ptr<MarcaAbertura> marca;  // null unless the lock is held
  std::unique_ptr<TDataMod> dados;       // null unless Aberta
  SituacaoAbertura situacao = SituacaoAbertura::PastaRecusada;
  // Why the database was refused, in the program's words (Windows-1252);
  // empty when the interaction already told it.
  std::string motivo;

  bool Aberta() const { return situacao == SituacaoAbertura::Aberta; }
};

// Takes the folder's lock (waiting as asked for a command that holds it),
// marks the folder in use, opens the database (AbreBase: version, upgrade,
// scratch tables, and the integrity check when the last run left the mark
// behind) and recovers an older installation's tables, asking `interacao`
// what the steps ask. Messages the steps show go to `interacao`.
PastaDeDados AbrePastaDeDados(const std::string& pasta,
                              const PedidoAbertura& pedido,
                              Interacao& interacao);

}  // namespace quv
