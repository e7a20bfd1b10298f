#include "rules/referencias.h"

#include <gtest/gtest.h>

#include <string>

namespace quv {
namespace {

Referencias Tabelas() {
  Referencias r;
  for (const char* codigo : {"1", "07", "10", "A", "ZZ", "123"})
    r.Acrescenta(TabelaCodigo::Instrucao,
                 {codigo, std::string("D") + codigo, ""});
  r.Acrescenta(TabelaCodigo::Instrucao, {"sp", "minusculas", ""});
  r.Acrescenta(TabelaCodigo::Instrucao, {"07", "trocada", ""});
  r.AcrescentaTipoMov({"31", "DISPENSA", "2"});
  r.AcrescentaUF({"SP", "SAO PAULO", "01000", "19999", "11"});
  return r;
}

// Short codes and longer ones are found alike; a code is found only as it
// was stored, and the last value stored under a code is the one found.
TEST(BuscaReferencias, BuscaCodigosCurtosELongos) {
  const struct {
    const char* codigo;
    const char* descricao;  // null: not found
  } casos[] = {
      {"1", "D1"},          {"07", "trocada"}, {"7", nullptr}, {"10", "D10"},
      {"A", "DA"},          {"a", nullptr},    {"ZZ", "DZZ"},  {"123", "D123"},
      {"sp", "minusculas"}, {"SP", nullptr},   {"", nullptr},  {" 1", nullptr},
      {"1 ", nullptr},
  };
  const Referencias r = Tabelas();
  for (const auto& caso : casos) {
    const CodigoDescricao* achado =
        r.Busca(TabelaCodigo::Instrucao, caso.codigo);
    if (caso.descricao == nullptr) {
      EXPECT_EQ(achado, nullptr) << caso.codigo;
    } else {
      ASSERT_NE(achado, nullptr) << caso.codigo;
      EXPECT_EQ(achado->descricao, caso.descricao) << caso.codigo;
    }
  }
  EXPECT_EQ(r.Busca(TabelaCodigo::RacaCor, "1"), nullptr);
  ASSERT_NE(r.BuscaTipoMov("31"), nullptr);
  EXPECT_EQ(r.BuscaTipoMov("31")->tipo, "2");
  ASSERT_NE(r.BuscaUF("SP"), nullptr);
  EXPECT_EQ(r.BuscaUF("SP")->descricao, "SAO PAULO");
  EXPECT_EQ(r.BuscaUF("RJ"), nullptr);
}

// A copy answers from its own values, which outlive the original.
TEST(BuscaReferencias, CopiaIndependente) {
  Referencias copia;
  {
    Referencias original = Tabelas();
    copia = original;
    original.Acrescenta(TabelaCodigo::Instrucao, {"1", "mudada", ""});
  }
  ASSERT_NE(copia.Busca(TabelaCodigo::Instrucao, "1"), nullptr);
  EXPECT_EQ(copia.Busca(TabelaCodigo::Instrucao, "1")->descricao, "D1");
  EXPECT_EQ(copia.Linhas(TabelaCodigo::Instrucao).size(), 7u);
}

}  // namespace
}  // namespace quv
