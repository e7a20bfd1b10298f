#include "declaration/analise/avalia_estoque.h"

#include <gtest/gtest.h>

#include "data/banco_teste.h"

namespace quv {
namespace {

using Ocorrencias = std::vector<int>;

TEST(AvaliaEstoque, OcorrenciasPelosNumerosDoMes) {
  struct Caso {
    std::int64_t s, a, d;
    Ocorrencias esperadas;
  } casos[] = {
      {10, 1, 1, {}},     {1501, 0, 0, {503}}, {1500, 0, 0, {}},
      {0, 51, 0, {501}},  {0, 0, 51, {501}},   {0, 50, 50, {}},
      {10, 21, 1, {502}}, {10, 20, 1, {}},     {50, 1, 101, {502}},
      {60, 1, 100, {}},
  };
  for (const auto& caso : casos) {
    teste::BaseTemporaria base;
    NumeracaoEmLote numeracao(base.banco(), "QUVESTQANALISADOR");
    EXPECT_EQ(AvaliaEstoque(base.banco(), numeracao, 201103, caso.s, "1",
                            "11222333000181", caso.d, caso.a),
              caso.esperadas)
        << caso.s << "/" << caso.a << "/" << caso.d;
  }
}

TEST(AvaliaEstoque, FinalDeUmArquivoAnteriorComparadoComOInicial) {
  teste::BaseTemporaria base;
  Banco& banco = base.banco();
  NumeracaoEmLote numeracao(banco, "QUVESTQANALISADOR");
  const std::string cnpj = "11222333000181";
  EXPECT_EQ(AvaliaEstoque(banco, numeracao, 201102, 10, "1", cnpj, 2, 5),
            Ocorrencias{});
  // The final stock of February was 13; March starting at 12 differs.
  EXPECT_EQ(AvaliaEstoque(banco, numeracao, 201103, 12, "1", cnpj, 0, 0),
            Ocorrencias{500});
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvEstqAnalisador"), 2);
  // Analysing March again replaces its row and compares with February.
  EXPECT_EQ(AvaliaEstoque(banco, numeracao, 201103, 13, "1", cnpj, 0, 0),
            Ocorrencias{});
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvEstqAnalisador"), 2);
  // A later file (April) drops February and keeps March and April.
  EXPECT_EQ(AvaliaEstoque(banco, numeracao, 201104, 13, "1", cnpj, 0, 0),
            Ocorrencias{});
  EXPECT_EQ(banco.Escalar("SELECT MIN(COMPETENCIA) FROM QuvEstqAnalisador"),
            201103);
  // An earlier file than both rows appends nothing.
  EXPECT_EQ(AvaliaEstoque(banco, numeracao, 201101, 1, "1", cnpj, 0, 0),
            Ocorrencias{});
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvEstqAnalisador"), 2);
}

TEST(AvaliaEstoque, OutroEstabelecimentoNaoEComparado) {
  teste::BaseTemporaria base;
  NumeracaoEmLote numeracao(base.banco(), "QUVESTQANALISADOR");
  EXPECT_EQ(AvaliaEstoque(base.banco(), numeracao, 201102, 10, "1",
                          "11222333000181", 0, 0),
            Ocorrencias{});
  EXPECT_EQ(AvaliaEstoque(base.banco(), numeracao, 201103, 99, "1",
                          "11222333000262", 0, 0),
            Ocorrencias{});
}

}  // namespace
}  // namespace quv
