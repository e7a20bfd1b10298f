#pragma once

#include <string>

#include "base/relogio.h"
#include "data/banco.h"

// The run's parameters, read by every part of the program. All members are
// text, as the screens and files show them.

namespace quv {

struct ParametrosSistema {
  std::string DataSistema;          // today, "dd/mm/aaaa"
  std::string Versao;               // database version through "#.##"
  std::string Competencia;          // competência in force, "aaaamm"
  std::string CompetenciaMesAno;    // the same month, "mmaaaa"
  std::string SalarioMinimo;        // as stored, e.g. "545,00"
  std::string CompetenciaVigente;   // latest month that may be declared
  std::string CompetenciaAnterior;  // the month before it
};

// The latest month that may still be declared on a day: until the 7th the
// month before, from the 8th the current month ("aaaamm").
std::string CalculaCompetenciaVigente(const Data& hoje);

// The month before an "aaaamm" competência.
std::string CompetenciaMesAnterior(const std::string& competencia);

// An "aaaamm" competência as "mm/aaaa"; a text of another length comes
// back as it is.
std::string MesBarraAno(const std::string& competencia);

// Reads QuvD00 and today's date into the parameters.
ParametrosSistema CarregaParametros(Banco& banco);

// The three labels of the main window: "mm/aaaa", "R$ " + wage in its
// display form ("R$ 1.518,00"), the date; each empty when its value is
// blank.
struct RotulosPrincipais {
  std::string competencia;
  std::string salarioMinimo;
  std::string dataSistema;
};
RotulosPrincipais MontaRotulos(const ParametrosSistema& parametros);

}  // namespace quv
