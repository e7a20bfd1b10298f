#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "declaration/analise/analise_estado.h"
#include "declaration/analise/julgamento_movimento.h"

// The record checks of the analyser, one function per record type, over the
// line at index `i` of the analysis. A function that answers false stopped
// the analysis (after its message).

namespace quv {

bool AnalisaRegistroA(EstadoAnalise& estado, std::size_t i);
bool AnalisaRegistroB(EstadoAnalise& estado, std::size_t i);
// Records a movement judged ahead: its line, as judged, replaces the
// file's, and what its checks found is recorded. `proximo`, a movement
// judged after it, if known, has its balance slot brought in meanwhile.
void RegistraMovimento(EstadoAnalise& estado, std::size_t i,
                       MovimentoJulgado julgado,
                       const JulgamentoMovimento* proximo);
// What the file's movements are judged against, once record A is read.
BaseJulgamento BaseJulgamentoDe(const EstadoAnalise& estado);
void AnalisaRegistroZ(EstadoAnalise& estado, std::size_t i);

// After an establishment's last record C: the stock balance (112) and the
// stock bookkeeping with its occurrences.
void FechaMovimentosEstabelecimento(EstadoAnalise& estado);

// A closing establishment ("3") whose final stock in records C is not zero
// stops the analysis with the closing message; answers false then.
bool ConfereEncerramento(EstadoAnalise& estado);

// Stops the analysis after showing `mensagem` as an error.
bool Interrompe(EstadoAnalise& estado, const std::string& mensagem);

// Records that the analysis stopped after a message already shown.
bool Interrompida(EstadoAnalise& estado, const std::string& mensagem);

// The competência in force as AAAAMM, from its MMAAAA.
std::string AnoMesDe(std::string_view mesAno);

// Shows the analysis window's panels.
void AtualizaPainel(EstadoAnalise& estado);

}  // namespace quv
