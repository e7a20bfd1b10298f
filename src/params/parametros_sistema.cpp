/*
 * Derives the run's text parameters from QuvD00 and the clock, and the main window's labels from
 * those parameters. A competência travels as "aaaamm"; CompetenciaMesAno reorders it to "mmaaaa",
 * and MontaRotulos and MesBarraAno insert the slash.
 */
#include "params/parametros_sistema.h"

#include <cstdio>

#include "base/cp1252.h"
#include "base/texto.h"
#include "rules/salario.h"

namespace quv {

namespace {

std::string AnoMes(const Data& data) {
  char texto[8];
  // Eight bytes hold a four-digit year, a two-digit month and the terminator.
  std::snprintf(texto, sizeof texto, "%04d%02d", data.ano, data.mes);
  return texto;
}

// "406" through the mask "#.##" reads "4.06".
std::string FormataVersao(const std::string& versao) {
  std::string digitos = Apara(versao);
  // Fewer than three digits come back unchanged, e.g. "45".
  if (digitos.size() < 3) return digitos;
  return digitos.substr(0, digitos.size() - 2) + "." +
         digitos.substr(digitos.size() - 2);
}

}  // namespace

std::string CalculaCompetenciaVigente(const Data& hoje) {
  // On 5 March 2024 the base is 1 March, and ten days earlier is 20 February, giving "202402". On
  // 8 March the base is 11 March, and ten days earlier is 1 March, giving "202403".
  Data base{hoje.dia < 8 ? 1 : 11, hoje.mes, hoje.ano};
  return AnoMes(SomaDias(base, -10));
}

std::string CompetenciaMesAnterior(const std::string& competencia) {
  int ano = std::stoi(competencia.substr(0, 4));
  int mes = std::stoi(competencia.substr(4, 2));
  // Expects six leading digits; std::stoi throws on text that does not start with digits.
  return AnoMes(SomaMeses({1, mes, ano}, -1));
}

std::string MesBarraAno(const std::string& competencia) {
  if (competencia.size() != 6) return competencia;
  return competencia.substr(4, 2) + "/" + competencia.substr(0, 4);
}

ParametrosSistema CarregaParametros(Banco& banco) {
  ParametrosSistema p;
  Comando consulta(banco,
                   "SELECT Versao, Competencia, Salario FROM QuvD00 LIMIT 1");
  if (consulta.Proxima()) {
    p.Versao = FormataVersao(Utf8ParaCp1252(consulta.Texto(0)));
    // The competência is stored as an integer, and NULL becomes blank; with no row at all, all
    // three values stay blank.
    p.Competencia = consulta.Nulo(1) ? "" : std::to_string(consulta.Inteiro(1));
    p.SalarioMinimo = Utf8ParaCp1252(consulta.Texto(2));
  }
  // "202403" becomes "032024"; any other length leaves the field blank.
  if (p.Competencia.size() == 6)
    p.CompetenciaMesAno =
        p.Competencia.substr(4, 2) + p.Competencia.substr(0, 4);
  Data hoje = Hoje();
  p.DataSistema = FormataData(hoje);
  p.CompetenciaVigente = CalculaCompetenciaVigente(hoje);
  p.CompetenciaAnterior = CompetenciaMesAnterior(p.CompetenciaVigente);
  return p;
}

RotulosPrincipais MontaRotulos(const ParametrosSistema& p) {
  RotulosPrincipais r;
  if (!Vazio(p.CompetenciaMesAno))
    r.competencia =
        p.CompetenciaMesAno.substr(0, 2) + "/" + p.CompetenciaMesAno.substr(2);
  if (!Vazio(p.SalarioMinimo))
    r.salarioMinimo = "R$ " + ExibeSalario(p.SalarioMinimo);
  r.dataSistema = p.DataSistema;
  return r;
}

}  // namespace quv
