#pragma once

#include <string>

#include "declaration/analise/analise_estado.h"

// The data of the generation receipt of a saved declaration file, and the
// competência texts it and the error window show.

namespace quv {

// "MM/AAAA" of a competência written MMAAAA.
std::string CompetenciaBarras(const std::string& competenciaMesAno);

// "MARÇO DE 2011" of a competência written MMAAAA: the month's name in
// capitals, " DE " and the year; empty for a month out of 1 to 12.
std::string TextoCompetenciaRecibo(const std::string& competenciaMesAno);

// An e-mail of record Z as people read it: trimmed, its first "$" back to
// "@", in lower case.
std::string EmailLegivel(const std::string& email);

// The receipt of the lines in hand once saved: record A as confirmed, the
// contact of the last line (record Z), the totals counted by the analysis
// and the check value.
DadosRecibo MontaRecibo(const EstadoAnalise& estado, long codigoControle);

}  // namespace quv
