/*
 * Tests the check-digit and identification rules. The DV functions report whether a CNPJ, CEI, CPF
 * or PIS/PASEP string carries a correct check digit. The Critica functions turn a record field
 * into an error code, with 0 when it is accepted. The PIS tests compare against a digit computed
 * locally by DigitoPISEsperado, so refusing a computed digit of 10 is checked against arithmetic
 * done outside the code under test.
 */
#include "rules/digitos.h"

#include <gtest/gtest.h>

#include <string>

namespace quv {
namespace {

// Check digit of a PIS/PASEP computed apart from the code under test:
// (10 * weighted sum of the first ten digits) mod 11.
int DigitoPISEsperado(const std::string& pis) {
  // Worked example: for 12000000004 the sum is 1*3 + 2*2 = 7, and 70 mod 11 = 4, its last digit.
  // For 12000000080 the sum is 23 and 230 mod 11 = 10, which is not a single digit.
  static const int kPesos[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += (pis[i] - '0') * kPesos[i];
  return (10 * soma) % 11;
}

struct CasoDV {
  const char* valor;
  bool valido;
};

// Wrong length (13 or 15), a letter, or an empty string each give false.
TEST(Digitos, DVCNPJValido) {
  const CasoDV casos[] = {
      {"00000000000191", true},  {"00000000000190", false},
      {"11222333000181", true},  {"11222333000182", false},
      {"11222333000171", false}, {"11222333000262", true},
      {"1122233300018", false},  {"112223330001811", false},
      {"1122233300018A", false}, {"", false},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(DVCNPJValido(caso.valor), caso.valido) << caso.valor;
}

TEST(Digitos, DVCEIValido) {
  // Sums 173 (digits 7+3 give 0), 7 (one digit) and 48.
  const CasoDV casos[] = {
      {"123456789010", true}, {"123456789011", false},
      {"100000000003", true}, {"100000000002", false},
      {"111111111118", true}, {"111111111112", false},
      {"12345678901", false}, {"1234567890100", false},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(DVCEIValido(caso.valor), caso.valido) << caso.valor;
}

// All zeros passes the digit check here, and CriticaCPF also returns 0 for it.
TEST(Digitos, DVCPFValido) {
  const CasoDV casos[] = {
      {"11144477735", true},   {"11144477734", false}, {"11144477725", false},
      {"12345678909", true},   {"00000000000", true},  {"1114447773", false},
      {"111444777355", false}, {"111.4447773", false},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(DVCPFValido(caso.valor), caso.valido) << caso.valor;
}

// Cases sample the edges of the accepted first three digits. 100, 108, 120, 166, 169, 266 and 299
// pass, while 099, 109, 119, 167, 168, 267, 268 and 300 fail. Short strings and letters also fail.
TEST(Digitos, PrefixoPISValido) {
  const CasoDV casos[] = {
      {"09900000000", false}, {"10000000000", true},  {"10800000000", true},
      {"10900000000", false}, {"11900000000", false}, {"12000000000", true},
      {"16600000000", true},  {"16700000000", false}, {"16800000000", false},
      {"16900000000", true},  {"26600000000", true},  {"26700000000", false},
      {"26800000000", false}, {"29900000000", true},  {"30000000000", false},
      {"12", false},          {"1A0", false},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(PrefixoPISValido(caso.valor), caso.valido) << caso.valor;
}

TEST(Digitos, DVPISValidoDevolveODigitoCalculado) {
  struct Caso {
    const char* pis;
    bool valido;
    const char* dv;
  } casos[] = {
      {"17012345673", true, "3"},   {"17012345674", false, "3"},
      {"12345678900", true, "0"},   {"12000000004", true, "4"},
      {"12000000080", false, "10"}, {"12000000081", false, "10"},
      {"1701234567", false, ""},    {"170123456733", false, ""},
      {"1701234567A", false, ""},
  };
  for (const auto& caso : casos) {
    // Seeded with "x" so the test proves every call overwrites dv. It receives the computed digit,
    // "10" when the remainder is 10 (then never valid), or empty when the length or characters are
    // wrong.
    std::string dv = "x";
    EXPECT_EQ(DVPISValido(caso.pis, dv), caso.valido) << caso.pis;
    EXPECT_EQ(dv, caso.dv) << caso.pis;
  }
}

TEST(Digitos, PISComDigitoCalculadoDezEhRecusado) {
  // The published rule would accept 12000000080 with the digit 0.
  ASSERT_EQ(DigitoPISEsperado("12000000080"), 10);
  // The zero counter must stay unchanged, since this number is not all zeros.
  int zerados = 0;
  EXPECT_EQ(CriticaPISPASEP("12000000080", "", "C", zerados), 149);
  EXPECT_EQ(CriticaPISPASEP("12000000080", "", "X", zerados), 149);
  EXPECT_EQ(zerados, 0);
}

TEST(Digitos, CriticaIdentificacao) {
  // Establishment id that C and X records must match; B records are not compared with it.
  const char* kEstab = "11222333000181";
  // Blank or all zeros gives 23, punctuation 25, a letter or inner space 22, and a wrong digit or
  // length 24. The tested bad roots and branches give 144. For type 2, an identifier not starting
  // with "00" gives 200, while type 3 accepts "12345". A 24 or 144 is returned ahead of the
  // establishment mismatch 27.
  struct Caso {
    const char* identificador;
    const char* tipoRegistro;
    const char* tipo;
    const char* identificadorEstab;
    int erro;
  } casos[] = {
      {"              ", "", "1", "", 23},
      {"", "B", "1", "", 23},
      {"11.222.333/0001-81", "", "1", "", 25},
      {"1122233300018*", "", "1", "", 25},
      {"1122233300018A", "", "1", "", 22},
      {"11222333 00181", "", "1", "", 22},
      {"00000000000000", "", "1", "", 23},
      {"00000000000000", "", "2", "", 23},
      {"11222333000181", "", "1", "", 0},
      {"00000000000191", "", "1", "", 0},
      {"00000000000190", "", "1", "", 24},
      {"99999999000191", "", "1", "", 144},
      {"99999999000000", "", "1", "", 144},
      {"11222333000000", "", "1", "", 144},
      {"11222333000182", "", "1", "", 24},
      {"1122233300018", "", "1", "", 24},
      {"112223330", "", "1", "", 24},
      {"00123456789010", "", "2", "", 0},
      {"00123456789011", "", "2", "", 24},
      {"123456789010", "", "2", "", 200},
      {"10123456789010", "", "2", "", 200},
      {"0012345678901", "", "2", "", 24},
      {"1", "", "2", "", 200},
      {"99999999000000", "", "2", "", 200},
      {"12345", "", "3", "", 0},
      // Movement and correction records must belong to their B record.
      {"11222333000181", "C", "1", kEstab, 0},
      {"11222333000181", "X", "1", kEstab, 0},
      {"11222333000181", "C", "1", "11222333000262", 27},
      {"11222333000181", "X", "1", "11222333000262", 27},
      {"11222333000181", "B", "1", "11222333000262", 0},
      {"11222333000182", "C", "1", "11222333000262", 24},
      {"99999999000191", "C", "1", "11222333000262", 144},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaIdentificacao(caso.identificador, caso.tipoRegistro,
                                   caso.tipo, caso.identificadorEstab, "1"),
              caso.erro)
        << caso.identificador << " " << caso.tipoRegistro << caso.tipo;
}

// The last argument is compared as well: the same number gives 27 when the establishment type is 1
// but the record type is 2.
TEST(Digitos, CriticaIdentificacaoComparaTambemOTipoDoEstabelecimento) {
  EXPECT_EQ(
      CriticaIdentificacao("00123456789010", "C", "2", "00123456789010", "1"),
      27);
  EXPECT_EQ(
      CriticaIdentificacao("00123456789010", "C", "2", "00123456789010", "2"),
      0);
}

// Empty, blank and all-zero values are accepted as an absent CPF. Punctuation gives 222, letters
// or inner spaces 223, and a wrong digit or length 224.
TEST(Digitos, CriticaCPF) {
  struct Caso {
    const char* cpf;
    int erro;
  } casos[] = {
      {"", 0},
      {"           ", 0},
      {"00000000000", 0},
      {"111.444.777-35", 222},
      {"11144477735*", 222},
      {"111444777 35", 223},
      {"1114447773A", 223},
      {"11144477735", 0},
      {"11144477734", 224},
      {"1114447773", 224},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CriticaCPF(caso.cpf), caso.erro) << caso.cpf;
}

// A zero PIS in a C record with type 10 or a blank type gives 405 and adds one to the counter.
// With types 20 and 35 it gives 60, in an X record 65, and with no record type 63. Punctuation
// gives 62, and letters or blanks 61.
TEST(Digitos, CriticaPISPASEP) {
  struct Caso {
    const char* pis;
    const char* tipoMov;
    const char* tipoRegistro;
    int erro;
    int zerados;  // increments of the zero counter
  } casos[] = {
      {"170.12345.67-3", "10", "C", 62, 0},
      {"1701234567/", "", "", 62, 0},
      {"1701234567A", "", "C", 61, 0},
      {"           ", "10", "C", 61, 0},
      {"10000000008", "", "C", 149, 0},
      {"11111111111", "", "", 149, 0},
      {"19999999990", "", "X", 149, 0},
      // Digits 1-10 form a listed pattern, so the valid digit 0 is not tested.
      {"12345678900", "", "C", 149, 0},
      {"00000000000", "10", "C", 405, 1},
      {"00000000000", "", "C", 405, 1},
      {"00000000000", "  ", "C", 405, 1},
      {"00000000000", "20", "C", 60, 0},
      {"00000000000", "35", "C", 60, 0},
      {"00000000000", "10", "X", 65, 0},
      {"00000000000", "10", "", 63, 0},
      {"10900000000", "", "C", 63, 0},
      {"26712345678", "", "C", 63, 0},
      {"09912345678", "", "X", 63, 0},
      {"17012345673", "20", "C", 0, 0},
      {"17012345673", "", "X", 0, 0},
      {"17012345674", "", "C", 64, 0},
      {"1701234567", "", "C", 64, 0},
      // A field past the end of a short line fails as a prefix.
      {"", "", "C", 63, 0},
  };
  for (const auto& caso : casos) {
    // Starting at 3 shows that the rule adds to the counter rather than setting it.
    int zerados = 3;
    EXPECT_EQ(
        CriticaPISPASEP(caso.pis, caso.tipoMov, caso.tipoRegistro, zerados),
        caso.erro)
        << caso.pis << " " << caso.tipoMov << " " << caso.tipoRegistro;
    EXPECT_EQ(zerados, 3 + caso.zerados) << caso.pis;
  }
}

}  // namespace
}  // namespace quv
