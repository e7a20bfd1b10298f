/*
 * Table-driven tests of the field rules of a movement record. Each case passes raw text fields to
 * one Critica function, and where needed also the fixture's code tables, kMinimo or counters. The
 * test then expects the integer code that function returns, with 0 when nothing is raised. Each
 * failed expectation prints the field and value of its row, so the failing case can be found.
 */
#include "rules/criticas_movimento.h"

#include <gtest/gtest.h>

#include "rules/referencias_teste.h"

namespace quv {
namespace {

// gtest builds a fresh fixture for each TEST_F, so no test sees changes another test made to the
// references.
class CriticasMovimento : public ::testing::Test {
 protected:
  Referencias referencias = ReferenciasDeTeste();
};

// Minimum wage with a decimal comma. Remuneration fields carry no separator and end in two cent
// digits, so "54500" equals this value, as the 40-hour cases of Remuneracao show at the boundary.
const std::string kMinimo = "545,00";

TEST(CriticasMovimentoSimples, RegrasDeUmCampo) {
  struct {
    // Every single-field rule shares this signature, so one table can mix them. Empty and "0"
    // often share a code, while a wrong kind of character gets a code of its own.
    int (*regra)(std::string_view);
    const char* nome;
    const char* valor;
    int esperado;
  } casos[] = {
      {CriticaSexo, "sexo", "", 66},
      {CriticaSexo, "sexo", "0", 66},
      {CriticaSexo, "sexo", "M", 67},
      {CriticaSexo, "sexo", "3", 68},
      {CriticaSexo, "sexo", "2", 0},
      {CriticaAtualizacao, "atualizacao", "", 111},
      {CriticaAtualizacao, "atualizacao", "0", 111},
      {CriticaAtualizacao, "atualizacao", "A", 110},
      {CriticaAtualizacao, "atualizacao", "3", 110},
      {CriticaAtualizacao, "atualizacao", "1", 0},
      {CriticaDeficiencia, "deficiencia", "", 138},
      {CriticaDeficiencia, "deficiencia", "0", 138},
      {CriticaDeficiencia, "deficiencia", "S", 139},
      {CriticaDeficiencia, "deficiencia", "2", 0},
      {CriticaNome, "nome", "", 107},
      {CriticaNome, "nome", "MARIA", 185},
      {CriticaNome, "nome", "M SILVA", 198},
      {CriticaNome, "nome", "AA SILVA", 198},
      {CriticaNome, "nome", "mARIA SILVA", 198},
      {CriticaNome, "nome", "AB SILVA", 0},
      {CriticaNome, "nome", "MARIA SILVA", 0},
      {CriticaCTPS, "ctps", "", 108},
      {CriticaCTPS, "ctps", "12A", 215},
      {CriticaCTPS, "ctps", "0000000", 108},
      {CriticaCTPS, "ctps", "1234567", 0},
      {CriticaSerieCTPS, "serie", " ", 109},
      {CriticaSerieCTPS, "serie", "0001", 0},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(caso.regra(caso.valor), caso.esperado)
        << caso.nome << " \"" << caso.valor << "\"";
}

TEST_F(CriticasMovimento, CodigosDasTabelas) {
  struct {
    // These rules also read the fixture's tables. A CTPS state absent from them ("XX") gives 214
    // while an empty one gives 216, and deficiency type "0" is treated like empty.
    int (*regra)(std::string_view, const Referencias&);
    const char* nome;
    const char* valor;
    int esperado;
  } casos[] = {
      {CriticaUFCTPS, "uf", "", 216},
      {CriticaUFCTPS, "uf", "XX", 214},
      {CriticaUFCTPS, "uf", "RJ", 0},
      {CriticaRacaCor, "raca", "", 403},
      {CriticaRacaCor, "raca", "3", 137},
      {CriticaRacaCor, "raca", "2", 0},
      {CriticaTipoDeficiencia, "deficiencia", "", 217},
      {CriticaTipoDeficiencia, "deficiencia", "A", 218},
      {CriticaTipoDeficiencia, "deficiencia", "0", 217},
      {CriticaTipoDeficiencia, "deficiencia", "7", 219},
      {CriticaTipoDeficiencia, "deficiencia", "1", 0},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(caso.regra(caso.valor, referencias), caso.esperado)
        << caso.nome << " \"" << caso.valor << "\"";
}

// The classification string picks the table. "252105" passes as CBO2000 but gives 82 under "CBO",
// and the five-digit "39310" passes only under "CBO". A hyphen gives 84 and a letter 83.
TEST_F(CriticasMovimento, CBOPorClassificacao) {
  struct {
    const char* cbo;
    const char* classificacao;
    int esperado;
  } casos[] = {
      {"", "CBO2000", 81},       {"2521-05", "CBO2000", 84},
      {"25210A", "CBO2000", 83}, {"000000", "CBO2000", 81},
      {"999999", "CBO2000", 82}, {"111105", "CBO2000", 82},
      {"252105", "CBO2000", 0},  {"252105", "CBO", 82},
      {"39310", "CBO", 0},       {"39310", "CBO2000", 82},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaCBO(caso.cbo, caso.classificacao, referencias),
              caso.esperado)
        << caso.cbo << " " << caso.classificacao;
}

// Form is checked first: empty or "00" gives 78, a letter 79 and "12" 80. Then the occupation's
// minimum applies: "08" for 252105 and "01" for 717020 both give 207, while 999999 imposes none. A
// single digit padded by a space on either side is accepted.
TEST_F(CriticasMovimento, InstrucaoENivelDaOcupacao) {
  struct {
    const char* instrucao;
    const char* cbo;
    const char* classificacao;
    int esperado;
  } casos[] = {
      {"", "411005", "CBO2000", 78},   {"A", "411005", "CBO2000", 79},
      {"00", "411005", "CBO2000", 78}, {"12", "411005", "CBO2000", 80},
      {"1", "411005", "CBO2000", 0},   {"08", "252105", "CBO2000", 207},
      {"09", "252105", "CBO2000", 0},  {"01", "717020", "CBO2000", 207},
      {"02", "717020", "CBO2000", 0},  {"01", "999999", "CBO2000", 0},
      {"05", "39310", "CBO", 207},     {"05", "39310", "CBO2000", 0},
      {" 5", "411005", "CBO2000", 0},  {"5 ", "411005", "CBO2000", 0},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaInstrucao(caso.instrucao, caso.cbo, caso.classificacao,
                               referencias),
              caso.esperado)
        << caso.instrucao << " " << caso.cbo << " " << caso.classificacao;
}

// Above ten times kMinimo (545000 cents) the code is 416 with schooling "05", but "09" raises the
// cap to twenty times (1090000). Pay below kMinimo gives 417 at 40 hours or more but not at 39,
// and unreadable hours such as "4A" skip that check.
TEST(CriticasMovimentoSimples, Remuneracao) {
  struct {
    const char* remuneracao;
    const char* horas;
    const char* instrucao;
    int esperado;
  } casos[] = {
      {"", "44", "05", 85},
      {"1.000", "44", "05", 87},
      {"10A0", "44", "05", 86},
      {"0000", "44", "05", 85},
      {"20000", "20", "", 401},  // 2,22 an hour against 2,75
      {"30000", "20", "", 0},
      {"20000", "00", "", 0},  // hours not usable
      {"545001", "44", "05", 416},
      {"545000", "44", "05", 0},
      {"545001", "44", "09", 0},
      {"1090001", "44", "09", 416},
      {"1090000", "44", "11", 0},
      {"49050", "44", "", 417},  // 0,9 minimum wage for 44 hours
      {"54499", "40", "", 417},
      {"54499", "39", "", 0},
      {"54500", "40", "", 0},
      {"49050", "4A", "", 0},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaRemuneracao(caso.remuneracao, kMinimo, caso.horas,
                                 caso.instrucao),
              caso.esperado)
        << caso.remuneracao << " " << caso.horas << " " << caso.instrucao;
}

// Hours over 44 give 91. At 13 hours, pay under half of kMinimo is flagged: 27249 gives 400, while
// 27250 (272,50) passes. At 12 hours, or with an empty remuneration, no check is made.
TEST(CriticasMovimentoSimples, HorasTrab) {
  struct {
    const char* horas;
    const char* remuneracao;
    int esperado;
  } casos[] = {
      {"", "54500", 89},   {"4A", "54500", 90}, {"00", "54500", 89},
      {"45", "54500", 91}, {"44", "54500", 0},  {"13", "27249", 400},
      {"13", "27250", 0},  {"12", "100", 0},    {"13", "", 0},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaHorasTrab(caso.horas, caso.remuneracao, kMinimo),
              caso.esperado)
        << caso.horas << " " << caso.remuneracao;
}

// The rule adds to the counters it is given. Types 10 and 35 count an admission, 31 counts a
// dismissal and invalid types count neither. A zero PIS is refused for type 20 (120) but accepted
// for 10.
TEST_F(CriticasMovimento, TipoMovContaAdmissoesEDemissoes) {
  struct {
    const char* tipo;
    const char* pis;
    int esperado;
    int admissoes;
    int demissoes;
  } casos[] = {
      {"", "12345678900", 103, 0, 0},   {"1A", "12345678900", 104, 0, 0},
      {"00", "12345678900", 103, 0, 0}, {"99", "12345678900", 102, 0, 0},
      {"20", "00000000000", 120, 0, 0}, {"10", "00000000000", 0, 1, 0},
      {"35", "12345678900", 0, 1, 0},   {"31", "12345678900", 0, 0, 1},
  };
  for (const auto& caso : casos) {
    // Reset for each case, so each expected 0 or 1 comes from that single call.
    int admissoes = 0, demissoes = 0;
    EXPECT_EQ(
        CriticaTipoMov(caso.tipo, caso.pis, admissoes, demissoes, referencias),
        caso.esperado)
        << caso.tipo;
    EXPECT_EQ(admissoes, caso.admissoes) << caso.tipo;
    EXPECT_EQ(demissoes, caso.demissoes) << caso.tipo;
  }
}

// Birth date is 01012000 throughout. With flag 1, age 13, or 24 plus one day, gives 210 unless the
// worker is deficient. A deficient worker's pay is compared to the cent (16350 gives 413, 16349
// gives 414). Others are compared in whole reais (16300 gives 413, 16299 gives 414).
TEST(CriticasMovimentoSimples, Aprendiz) {
  struct {
    const char* nome;
    const char* admissao;
    const char* horas;
    const char* instrucao;
    const char* remuneracao;
    const char* aprendiz;
    const char* deficiencia;
    int esperado;
  } casos[] = {
      {"sem admissao", "", "40", "05", "10000", "", "2", 0},
      {"flag em branco", "01012015", "40", "05", "10000", "", "2", 208},
      {"flag zero", "01012015", "40", "05", "10000", "0", "2", 208},
      {"flag invalida", "01012015", "40", "05", "10000", "3", "2", 209},
      {"nao aprendiz", "01012015", "44", "05", "10000", "2", "2", 0},
      {"13 anos", "31122013", "40", "05", "20000", "1", "2", 210},
      {"mais de 24", "02012024", "40", "05", "20000", "1", "2", 210},
      {"mais de 24 deficiente", "02012024", "40", "05", "20000", "1", "1", 413},
      {"24 anos", "01012024", "40", "05", "20000", "1", "2", 413},
      {"41 horas", "01012015", "41", "05", "20000", "1", "2", 211},
      {"30 horas", "01012015", "30", "05", "100", "1", "2", 0},
      {"pouca instrucao", "01012015", "40", "04", "20000", "1", "2", 213},
      {"reais inteiros iguais", "01012015", "40", "05", "16300", "1", "2", 413},
      {"reais inteiros abaixo", "01012015", "40", "05", "16299", "1", "2", 414},
      {"deficiente instrucao baixa", "01012015", "40", "01", "16350", "1", "1",
       413},
      {"deficiente abaixo", "01012015", "40", "05", "16349", "1", "1", 414},
      {"deficiente reais inteiros", "01012015", "40", "05", "16300", "1", "1",
       414},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaAprendiz(caso.admissao, "01012000", caso.horas,
                              caso.instrucao, kMinimo, caso.remuneracao,
                              caso.aprendiz, caso.deficiencia),
              caso.esperado)
        << caso.nome;
  // An impossible birth date (31 February) with a blank flag gives 0, where a valid birth date
  // with the same blank flag gave 208.
  EXPECT_EQ(CriticaAprendiz("01012015", "31022000", "40", "05", kMinimo,
                            "10000", "", "2"),
            0);
}

}  // namespace
}  // namespace quv
