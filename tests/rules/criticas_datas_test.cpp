/*
 * Tests the date checks of a movement record: birth date, admission date, competence month and
 * dismissal day. Each check returns 0 when the value passes, or a numeric code fixed by the cases.
 * A fixture pins today to 1 July 2018 and clears it after each test, so the checks against the
 * current day give the same result on any run. Most tables walk a field from blank, through
 * malformed text, to calendar and ordering rules.
 */
#include "rules/criticas_datas.h"

#include <gtest/gtest.h>

#include "base/relogio.h"

namespace quv {
namespace {

// Today is fixed at 01/07/2018 for every case of this file.
class CriticasDatas : public ::testing::Test {
 protected:
  void SetUp() override { DefineHoje(Data{1, 7, 2018}); }
  // Clearing with std::nullopt keeps the fixed day from carrying into later tests.
  void TearDown() override { DefineHoje(std::nullopt); }
};

TEST_F(CriticasDatas, NascimentoFormato) {
  struct {
    const char* nascimento;
    int esperado;
  } casos[] = {
      {"", 69},         {"01/01/2000", 70}, {"0101200A", 71},  {"00000000", 69},
      {"00012000", 72}, {"32012000", 72},   {"01", 73},        {"0100", 74},
      {"0113", 74},     {"0101", 75},       {"31022000", 141}, {"29022000", 0},
  };
  // Zeros give the same code as blank. The day is checked first, then the month, then the year:
  // 0113 fails on its month, while 0101 fails only for its missing year. 31022000 is refused as a
  // date that does not exist, and 29022000 passes because 2000 is a leap year.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaNascimento(caso.nascimento, "01012018", "20"),
              caso.esperado)
        << caso.nascimento;
}

TEST_F(CriticasDatas, NascimentoMuitoAntesDaAdmissao) {
  struct {
    const char* admissao;
    const char* tipoMov;
    int esperado;
  } casos[] = {
      {"01011980", "20", 0},   {"02011980", "20", 415}, {"02011980", "31", 415},
      {"02011999", "35", 115}, {"02011999", "31", 415}, {"02012010", "31", 220},
      {"02012010", "", 415},   {"31021999", "20", 0},
  };
  // The birth date is 01/01/1900. An admission exactly 80 years later passes, and one day later
  // gives 415 for types 20 and 31 alike, but 115 for type 35. A type-31 admission at 110 years
  // gives 220 instead, and an impossible admission date such as 31/02/1999 turns the check off.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaNascimento("01011900", caso.admissao, caso.tipoMov),
              caso.esperado)
        << caso.admissao << " " << caso.tipoMov;
}

TEST_F(CriticasDatas, Admissao) {
  struct {
    const char* nome;
    const char* admissao;
    const char* tipoMov;
    const char* competenciaAcerto;
    // Every case passes 545,00 as the comparison value; 163500 and 163501 fall on either side of
    // 300 times 545.
    const char* remuneracao;
    const char* nascimento;
    const char* registro;
    const char* competencia;
    int esperado;
  } casos[] = {
      {"branco", "", "20", "", "100000", "01011980", "C", "201801", 92},
      {"separador", "01-01-2018", "20", "", "100000", "01011980", "C", "201801",
       93},
      {"letra", "0101201A", "20", "", "100000", "01011980", "C", "201801", 97},
      {"zero", "00000000", "20", "", "100000", "01011980", "C", "201801", 92},
      {"dia", "00012018", "20", "", "100000", "01011980", "C", "201801", 98},
      {"mes vazio", "01", "20", "", "100000", "01011980", "C", "201801", 95},
      {"mes", "0113", "20", "", "100000", "01011980", "C", "201801", 99},
      {"ano vazio", "0101", "20", "", "100000", "01011980", "C", "201801", 100},
      {"ano antigo", "01011899", "20", "", "100000", "01011980", "C", "201801",
       148},
      {"inexistente", "31022018", "20", "", "100000", "01011980", "C", "201802",
       140},
      {"futura", "02072018", "20", "", "100000", "01011980", "C", "201807",
       101},
      {"antes do nascimento", "31121979", "31", "", "100000", "01011980", "C",
       "201801", 153},
      {"menos de 10 anos", "31121989", "31", "", "100000", "01011980", "C",
       "201801", 177},
      {"depois da competencia", "01022018", "31", "", "100000", "01011980", "C",
       "201801", 9},
      {"depois do acerto", "01022017", "31", "201701", "100000", "01011980",
       "X", "201806", 226},
      {"acerto sem competencia", "01022017", "20", "", "100000", "01011980",
       "X", "201806", 0},
      {"fora do mes", "01012018", "20", "", "100000", "01011980", "C", "201802",
       96},
      {"reintegracao fora do mes", "01012018", "35", "", "100000", "01011980",
       "C", "201802", 0},
      {"doze anos", "01012012", "10", "", "100000", "01012000", "C", "201201",
       412},
      {"dezesseis anos", "31122016", "20", "", "100000", "01012000", "C",
       "201612", 412},
      {"dezessete anos", "01012017", "20", "", "163500", "01012000", "C",
       "201701", 409},
      {"dezessete bem pago", "01012017", "20", "", "163501", "01012000", "C",
       "201701", 411},
      {"dezessete reintegrado", "01012017", "35", "", "163501", "01012000", "C",
       "201701", 0},
      {"dezoito anos", "01012018", "20", "", "163501", "01012000", "C",
       "201801", 0},
      {"sem nascimento", "01012017", "20", "", "163501", "", "C", "201701", 0},
  };
  // Before birth gives its own code, and so does one day short of ten years from it. So do a date
  // after today (2 July against 1 July 2018) and a month after the competence. A type-20 admission
  // outside the competence month is refused, but type 35 is not. With birth on 01/01/2000, twelve
  // and sixteen years give 412, seventeen gives 409 or 411 by remuneration, and eighteen passes.
  // Type 35 and a blank birth skip the age rules.
  for (const auto& caso : casos)
    EXPECT_EQ(
        CriticaAdmissao(caso.admissao, caso.tipoMov, caso.competenciaAcerto,
                        "545,00", caso.remuneracao, caso.nascimento,
                        caso.registro, caso.competencia),
        caso.esperado)
        << caso.nome;
}

TEST_F(CriticasDatas, CompetenciaFormatoEDeclarante) {
  struct {
    const char* competencia;
    const char* registro;
    int esperado;
    bool fora;
  } casos[] = {
      {"", "A", 10, false},       {"2018/1", "A", 11, false},
      {"20180A", "A", 12, false}, {"20181", "A", 12, false},
      {"000000", "A", 10, false}, {"201806", "A", 0, false},
      {"201805", "A", 0, true},   {"201807", "A", 9, false},
      {"201807", "C", 0, false},
  };
  for (const auto& caso : casos) {
    // A fresh flag per case keeps one case's fora from showing in the next.
    bool fora = false;
    // The reference month is 201806 for all cases: the month before is accepted but sets fora. The
    // month after is refused under registro A and accepted under C.
    EXPECT_EQ(CriticaCompetencia(caso.competencia, caso.registro, "", fora, "",
                                 "201806", ""),
              caso.esperado)
        << caso.competencia << " " << caso.registro;
    EXPECT_EQ(fora, caso.fora) << caso.competencia << " " << caso.registro;
  }
}

TEST_F(CriticasDatas, CompetenciaDoAcerto) {
  struct {
    const char* competencia;
    const char* referencia;
    const char* admissao;
    const char* dia;
    const char* tipoMov;
    int esperado;
  } casos[] = {
      {"201806", "201806", "01012017", "", "31", 154},
      {"201807", "201806", "01012017", "", "31", 154},
      {"201805", "201806", "", "", "31", 0},
      {"201805", "201806", "0101", "", "31", 0},
      {"201802", "201806", "01012017", "31", "31", 151},
      {"201802", "201806", "01012017", "31", "35", 0},
      {"201802", "201806", "01012017", "28", "31", 0},
      {"201802", "201806", "01012018", "", "20", 114},
      {"201802", "201806", "01022018", "", "20", 0},
      {"201808", "201812", "01012017", "", "31", 118},
      {"201612", "201806", "01012017", "", "31", 187},
  };
  // A dismissal day of 31 in February 2018 is refused for type 31 but not for type 35. A type-20
  // admission must lie in the competence month: January against 201802 gives 114.
  for (const auto& caso : casos) {
    bool fora = false;
    // Under registro X, a competence equal to or after the 201806 reference gives 154, and one
    // before the admission gives 187. An admission that is blank or has no year turns off the
    // comparisons that need it.
    EXPECT_EQ(CriticaCompetencia(caso.competencia, "X", caso.admissao, fora,
                                 caso.dia, caso.referencia, caso.tipoMov),
              caso.esperado)
        << caso.competencia << " " << caso.admissao << " " << caso.dia;
  }
}

TEST_F(CriticasDatas, DiaDesligamento) {
  struct {
    const char* dia;
    const char* tipoMov;
    const char* competencia;
    const char* nascimento;
    int esperado;
  } casos[] = {
      {"", "20", "201802", "01011980", 0},
      {"", "31", "201802", "01011980", 105},
      {"3A", "31", "201802", "01011980", 113},
      {"00", "31", "201802", "01011980", 105},
      {"32", "31", "201802", "01011980", 106},
      {"15", "31", "", "01011980", 0},
      {"31", "31", "201802", "01011980", 145},
      {"29", "31", "201702", "01011980", 145},
      {"29", "31", "201602", "01011980", 0},
      {"1", "31", "201802", "01011980", 0},
      {"31", "31", "201712", "01012006", 76},
      {"01", "31", "201801", "01012006", 0},
  };
  // Blank and 00 give the same code for type 31, and a blank day passes for type 20. A blank
  // competence skips the check. Day 29 passes in February 2016 but not 2017, since 2016 is a leap
  // year. With birth on 01/01/2006, a dismissal on 31/12/2017, before the twelfth birthday, gives
  // 76, while 01/01/2018 passes.
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaDiaDesligamento(caso.dia, caso.tipoMov, caso.competencia,
                                     caso.nascimento),
              caso.esperado)
        << caso.dia << " " << caso.tipoMov << " " << caso.competencia;
}

}  // namespace
}  // namespace quv
