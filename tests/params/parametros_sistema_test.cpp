/*
 * Tests how the month in force is derived from a date and how the parameters and the main window's
 * labels are loaded from the declarant row.
 */
#include "params/parametros_sistema.h"

#include <gtest/gtest.h>

#include "data/banco_teste.h"

namespace quv {
namespace {

// On the 7th the previous month is still in force, and from the 8th the current one: 08/03/2011
// gives "201103", previous "201102", and 01/01/2011 falls back to "201012".
TEST(ParametrosSistema, CompetenciaVigentePeloDiaDoMes) {
  struct Caso {
    Data hoje;
    const char* vigente;
    const char* anterior;
  } casos[] = {
      {{7, 3, 2011}, "201102", "201101"},
      {{8, 3, 2011}, "201103", "201102"},
      {{1, 1, 2011}, "201012", "201011"},
      {{31, 12, 2011}, "201112", "201111"},
  };
  for (const auto& caso : casos) {
    std::string vigente = CalculaCompetenciaVigente(caso.hoje);
    EXPECT_EQ(vigente, caso.vigente) << FormataData(caso.hoje);
    EXPECT_EQ(CompetenciaMesAnterior(vigente), caso.anterior);
  }
}

TEST(ParametrosSistema, CarregaDoDeclaranteEMontaOsRotulos) {
  teste::BaseTemporaria base;
  DefineHoje(Data{8, 3, 2011});
  base.banco().Executa(
      "UPDATE QuvD00 SET Competencia = 201103, Salario = '545,00'");
  // Competencia stored as 201103 comes back as "201103" and, month first, as "032011".
  ParametrosSistema p = CarregaParametros(base.banco());
  EXPECT_EQ(p.Versao, "4.06");
  EXPECT_EQ(p.Competencia, "201103");
  EXPECT_EQ(p.CompetenciaMesAno, "032011");
  EXPECT_EQ(p.DataSistema, "08/03/2011");
  RotulosPrincipais r = MontaRotulos(p);
  EXPECT_EQ(r.competencia, "03/2011");
  EXPECT_EQ(r.salarioMinimo, "R$ 545,00");
  EXPECT_EQ(r.dataSistema, "08/03/2011");
  // EXPECT failures do not stop the test, so the fixed clock is always cleared here.
  DefineHoje(std::nullopt);
}

TEST(ParametrosSistema, BaseNovaDeixaCompetenciaESalarioEmBranco) {
  teste::BaseTemporaria base;
  // A fresh base has no month or wage, so those labels are blank, while the date label comes from
  // the clock.
  RotulosPrincipais r = MontaRotulos(CarregaParametros(base.banco()));
  EXPECT_EQ(r.competencia, "");
  EXPECT_EQ(r.salarioMinimo, "");
  EXPECT_FALSE(r.dataSistema.empty());
}

}  // namespace
}  // namespace quv
