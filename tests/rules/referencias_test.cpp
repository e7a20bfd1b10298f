#include "rules/referencias.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/tabela_codigos.h"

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

// A code of the schooling table and the description found for it.
struct BuscaInstrucao {
  const char* codigo;
  const char* descricao;  // null: not found
};

template <std::size_t N>
void ConfereBuscas(const Referencias& r, const BuscaInstrucao (&casos)[N]) {
  for (const BuscaInstrucao& caso : casos) {
    const CodigoDescricao* achado =
        r.Busca(TabelaCodigo::Instrucao, caso.codigo);
    if (caso.descricao == nullptr) {
      EXPECT_EQ(achado, nullptr) << caso.codigo;
    } else {
      ASSERT_NE(achado, nullptr) << caso.codigo;
      EXPECT_EQ(achado->descricao, caso.descricao) << caso.codigo;
    }
  }
}

// Short codes and longer ones are found alike; a code is found only as it
// was stored, and the last value stored under a code is the one found.
TEST(BuscaReferencias, BuscaCodigosCurtosELongos) {
  const BuscaInstrucao casos[] = {
      {"1", "D1"},          {"07", "trocada"}, {"7", nullptr}, {"10", "D10"},
      {"A", "DA"},          {"a", nullptr},    {"ZZ", "DZZ"},  {"123", "D123"},
      {"sp", "minusculas"}, {"SP", nullptr},   {"", nullptr},  {" 1", nullptr},
      {"1 ", nullptr},
  };
  const Referencias r = Tabelas();
  ConfereBuscas(r, casos);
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

// A compiled table is read where it lies, through its index and its direct
// index of short codes; a row added by hand takes the place of the compiled
// row of its code, and the rows are listed once per code.
TEST(BuscaReferencias, TabelaCompiladaEAcrescimos) {
  TabelaCodigos<CodigoDescricao> compilada;
  for (const char* codigo : {"1", "10", "123", "Z9"})
    compilada.Guarda({codigo, codigo, ""});
  const std::vector<std::uint16_t> curtas = IndiceCurtoDe(compilada.Valores());
  TabelasFixas fixas;
  fixas.instrucao = compilada.Vista();
  fixas.instrucao.curtas = curtas.data();
  Referencias r(fixas);
  r.Acrescenta(TabelaCodigo::Instrucao, {"10", "trocada", ""});
  r.Acrescenta(TabelaCodigo::Instrucao, {"55", "nova", ""});
  const BuscaInstrucao casos[] = {
      {"1", "1"},     {"10", "trocada"}, {"123", "123"},    {"Z9", "Z9"},
      {"55", "nova"}, {"7", nullptr},    {"12", nullptr},   {"z9", nullptr},
      {"", nullptr},  {"1 ", nullptr},   {"1234", nullptr},
  };
  ConfereBuscas(r, casos);
  std::vector<std::string> linhas;
  for (const auto& linha : r.Linhas(TabelaCodigo::Instrucao))
    linhas.push_back(std::string(linha.codigo) + "=" +
                     std::string(linha.descricao));
  EXPECT_EQ(linhas, (std::vector<std::string>{"1=1", "10=trocada", "123=123",
                                              "55=nova", "Z9=Z9"}));
  EXPECT_EQ(r.Busca(TabelaCodigo::RacaCor, "1"), nullptr);
}

}  // namespace
}  // namespace quv
