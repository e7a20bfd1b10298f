/*
 * Tests LeSalario, which turns typed salary text into a reading and an amount in cents. Also tests
 * the functions that write cents back out, either as displayed text with thousands dots or as
 * stored text without them. The second test checks that both written forms read back to the same
 * cents.
 */
#include "rules/salario.h"

#include <gtest/gtest.h>

#include <string>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

using L = LeituraSalario;

// "." followed by exactly three digits groups thousands; "," separates the
// decimals; without a ",", a lone "." followed by one or two digits at the
// end is the decimal separator.
TEST(Salario, LeituraDoQueSeDigita) {
  // Each case pairs a text with its reading; any reading other than Valida must come with 0 cents.
  // "1.00" gives 100 because a dot before two final digits is decimal, while "12.345.678" is well
  // grouped but above 99999999 cents.
  struct Caso {
    const char* texto;
    LeituraSalario leitura;
    long long centavos;
  } casos[] = {
      {"1000", L::Valida, 100000},
      {"1.000", L::Valida, 100000},
      {"1.000,00", L::Valida, 100000},
      {"1000,5", L::Valida, 100050},
      {"1.234,5", L::Valida, 123450},
      {"545,00", L::Valida, 54500},
      {" 545 ", L::Valida, 54500},
      {"545,", L::Valida, 54500},
      {",5", L::Valida, 50},
      {"0", L::Valida, 0},
      {"000.545,05", L::Valida, 54505},
      {"12.345.678", L::AcimaDoMaximo, 0},
      {"999.999,99", L::Valida, 99999999},
      {"999999,99", L::Valida, 99999999},
      {"1000000", L::AcimaDoMaximo, 0},
      {"999.999,999", L::CasasDemais, 0},
      {"1.00", L::Valida, 100},
      {"545.5", L::Valida, 54550},
      {"1.0000", L::Invalida, 0},
      {"1000.000", L::Invalida, 0},
      {"1.000.0", L::Invalida, 0},
      {"1,000", L::CasasDemais, 0},
      {"1,000.00", L::Invalida, 0},
      {"1.000,00,0", L::Invalida, 0},
      {"1 000", L::Invalida, 0},
      {"-545", L::Invalida, 0},
      {"R$ 545", L::Invalida, 0},
      {".", L::Invalida, 0},
      {",", L::Invalida, 0},
      {"", L::Vazia, 0},
      {"   ", L::Vazia, 0},
      {"99999999999999999999999", L::AcimaDoMaximo, 0},
  };
  for (const auto& caso : casos) {
    Salario salario = LeSalario(caso.texto);
    EXPECT_EQ(salario.leitura, caso.leitura) << "\"" << caso.texto << "\"";
    EXPECT_EQ(salario.centavos, caso.centavos) << "\"" << caso.texto << "\"";
  }
}

TEST(Salario, FormasDeExibicaoEArmazenamento) {
  struct Caso {
    long long centavos;
    const char* exibido;
    const char* armazenado;
  } casos[] = {
      {0, "0,00", "0,00"},
      {5, "0,05", "0,05"},
      {54500, "545,00", "545,00"},
      {100000, "1.000,00", "1000,00"},
      {123450, "1.234,50", "1234,50"},
      {99999999, "999.999,99", "999999,99"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(FormataSalario(caso.centavos), caso.exibido);
    EXPECT_EQ(SalarioArmazenado(caso.centavos), caso.armazenado);
    EXPECT_EQ(LeSalario(caso.exibido).centavos, caso.centavos);
    EXPECT_EQ(LeSalario(caso.armazenado).centavos, caso.centavos);
  }
  // ExibeSalario reformats stored text it can read and trims it. Text it cannot read comes back
  // trimmed and otherwise unchanged, and SalarioEmCentavos counts that text as 0.
  EXPECT_EQ(ExibeSalario("1518,00"), "1.518,00");
  EXPECT_EQ(ExibeSalario(" 545 "), "545,00");
  EXPECT_EQ(ExibeSalario("sem valor "), "sem valor");
  EXPECT_EQ(SalarioEmCentavos("sem valor"), 0);
  // The message is compared with a _cp literal, and a Valida reading has no message.
  EXPECT_EQ(MensagemSalario(L::AcimaDoMaximo),
            "Este valor não pode ser maior que R$ 999.999,99."_cp);
  EXPECT_EQ(MensagemSalario(L::Valida), "");
}

}  // namespace
}  // namespace quv
