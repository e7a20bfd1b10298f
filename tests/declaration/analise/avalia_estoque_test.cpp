/*
 * Checks AvaliaEstoque, which returns the occurrence codes for one month's figures s, a and d of
 * an establishment and records that month in a HistoricoEstoque. The history is keyed by the
 * "1"/"2" argument and the CNPJ, and it keeps the months that later calls compare with. Each call
 * changes that history, so the tests make their calls in order on one shared history.
 */
#include "declaration/analise/avalia_estoque.h"

#include <gtest/gtest.h>

namespace quv {
namespace {

using Ocorrencias = std::vector<int>;

// The cases come in pairs on either side of a limit. An s of 1501 yields 503 while 1500 yields
// nothing. With s at 0, an a or d of 51 yields 501 while 50 and 50 yield nothing.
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
    HistoricoEstoque historico;
    // AvaliaEstoque takes d before a, the reverse of the field order in Caso. A fresh history per
    // case keeps earlier months out of the comparison.
    EXPECT_EQ(AvaliaEstoque(historico, 201103, caso.s, "1", "11222333000181",
                            caso.d, caso.a),
              caso.esperadas)
        << caso.s << "/" << caso.a << "/" << caso.d;
  }
}

std::vector<int> Competencias(const std::vector<EstoqueDoMes>& meses) {
  std::vector<int> competencias;
  for (const EstoqueDoMes& mes : meses) competencias.push_back(mes.competencia);
  return competencias;
}

TEST(AvaliaEstoque, FinalDeUmArquivoAnteriorComparadoComOInicial) {
  HistoricoEstoque historico;
  const std::string cnpj = "11222333000181";
  // meses is a reference into the history, so each later check of Competencias sees what the calls
  // in between left there.
  const auto& meses = historico.Meses("1", cnpj);
  // February starts at 10 with d of 2 and a of 5, so it ends at 10 - 2 + 5 = 13.
  EXPECT_EQ(AvaliaEstoque(historico, 201102, 10, "1", cnpj, 2, 5),
            Ocorrencias{});
  // The final stock of February was 13; March starting at 12 differs.
  EXPECT_EQ(AvaliaEstoque(historico, 201103, 12, "1", cnpj, 0, 0),
            Ocorrencias{500});
  EXPECT_EQ(Competencias(meses), (std::vector<int>{201102, 201103}));
  // Analysing March again replaces its month and compares with February.
  EXPECT_EQ(AvaliaEstoque(historico, 201103, 13, "1", cnpj, 0, 0),
            Ocorrencias{});
  EXPECT_EQ(Competencias(meses), (std::vector<int>{201102, 201103}));
  // A later file (April) drops February and keeps March and April.
  EXPECT_EQ(AvaliaEstoque(historico, 201104, 13, "1", cnpj, 0, 0),
            Ocorrencias{});
  EXPECT_EQ(Competencias(meses), (std::vector<int>{201103, 201104}));
  // An earlier file than both months keeps nothing and compares nothing.
  EXPECT_EQ(AvaliaEstoque(historico, 201101, 1, "1", cnpj, 0, 0),
            Ocorrencias{});
  EXPECT_EQ(Competencias(meses), (std::vector<int>{201103, 201104}));
}

TEST(AvaliaEstoque, FinalAbaixoDeZeroValeZeroNoMesSeguinte) {
  HistoricoEstoque historico;
  const std::string cnpj = "11222333000181";
  // February starts at 1 with d of 4 and ends at -3, yet a March start of 0 draws no occurrence,
  // because that final counts as zero.
  EXPECT_EQ(AvaliaEstoque(historico, 201102, 1, "1", cnpj, 4, 0),
            Ocorrencias{});
  EXPECT_EQ(AvaliaEstoque(historico, 201103, 0, "1", cnpj, 0, 0),
            Ocorrencias{});
}

// A March start of 99 is checked after a February recorded under the same key, under a different
// CNPJ and under a different first argument; none of these draws an occurrence.
TEST(AvaliaEstoque, OutroEstabelecimentoNaoEComparado) {
  HistoricoEstoque historico;
  EXPECT_EQ(AvaliaEstoque(historico, 201102, 10, "1", "11222333000181", 0, 0),
            Ocorrencias{});
  EXPECT_EQ(AvaliaEstoque(historico, 201103, 99, "1", "11222333000262", 0, 0),
            Ocorrencias{});
  EXPECT_EQ(AvaliaEstoque(historico, 201103, 99, "2", "11222333000181", 0, 0),
            Ocorrencias{});
}

}  // namespace
}  // namespace quv
