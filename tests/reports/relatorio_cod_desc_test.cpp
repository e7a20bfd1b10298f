/*
 * Checks TRelCodDesc, which lists code/description rows under the CÓDIGO and DESCRIÇÃO columns
 * below a given title. The tests read the columns back with Coluna. They require the input order
 * to be kept, long descriptions to wrap without overlapping the next row, the title to appear on
 * every page, and no pages for empty input.
 */
#include "reports/relatorio_cod_desc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/documento_teste.h"

namespace quv {
namespace {

const Emissao kEmissao{"05/04/2011", "406"};
// The _cp literals give the captions in the CP1252 form that the report texts are compared in.
const char* const kCodigo = "CÓDIGO"_cp;
const char* const kDescricao = "DESCRIÇÃO"_cp;
const char* const kTitulo = "RELAÇÃO DE CBO"_cp;

TEST(RelatorioCodDesc, ListaNaOrdemDada) {
  // The rows are out of alphabetical order, so the expected columns show that the report does not
  // sort them.
  std::vector<LinhaConsulta> linhas = {{"SP", "SAO PAULO", ""},
                                       {"AC", "ACRE", ""},
                                       {"RJ", "RIO DE JANEIRO", ""}};
  Relatorio relatorio =
      TRelCodDesc(linhas, "", "RELAÇÃO DA TABELA DE UNIDADES DE FEDERAÇÃO"_cp,
                  "", kEmissao);
  ASSERT_EQ(relatorio.paginas.size(), 1u);
  const Pagina& pagina = relatorio.paginas[0];
  EXPECT_EQ(relatorio.titulo, "RELAÇÃO DA TABELA DE UNIDADES DE FEDERAÇÃO"_cp);
  EXPECT_EQ(Coluna(pagina, kCodigo),
            (std::vector<std::string>{"SP", "AC", "RJ"}));
  EXPECT_EQ(Coluna(pagina, kDescricao),
            (std::vector<std::string>{"SAO PAULO", "ACRE", "RIO DE JANEIRO"}));
  EXPECT_TRUE(FalhasDeLayout(relatorio).empty());
}

TEST(RelatorioCodDesc, DescricaoLongaQuebraSemSobreporALinhaSeguinte) {
  std::vector<LinhaConsulta> linhas;
  const std::string longa =
      "TRABALHADORES DE APOIO A PRODUCAO DE ATIVIDADES DE EXTRACAO MINERAL E "
      "DE CONSTRUCAO CIVIL, MANUTENCAO E REPARACAO DE EQUIPAMENTOS DIVERSOS";
  // 400 rows with codes 100000 to 100399 and the same long description force several pages.
  for (int i = 0; i < 400; ++i)
    linhas.push_back({std::to_string(100000 + i), longa, ""});
  Relatorio relatorio = TRelCodDesc(linhas, "", kTitulo, "", kEmissao);
  ASSERT_GT(relatorio.paginas.size(), 1u);
  std::vector<std::string> codigos;
  for (const Pagina& pagina : relatorio.paginas) {
    EXPECT_NE(ItemComTexto(pagina, kTitulo), nullptr);
    std::vector<std::string> coluna = Coluna(pagina, kCodigo);
    codigos.insert(codigos.end(), coluna.begin(), coluna.end());
    std::vector<std::string> descricao = Coluna(pagina, kDescricao);
    // Every description must wrap into exactly two lines, so the description column holds twice as
    // many texts as the code column. Joining the first two with one space must rebuild the
    // original text, which shows the break falls on a space and drops nothing.
    ASSERT_EQ(descricao.size(), 2 * coluna.size());
    EXPECT_EQ(descricao[0] + " " + descricao[1], longa);
  }
  // 400 codes ending in 100000 + 399 show that no row was lost or repeated across page breaks.
  ASSERT_EQ(codigos.size(), 400u);
  EXPECT_EQ(codigos.back(), "100399");
  std::vector<std::string> falhas = FalhasDeLayout(relatorio);
  // gtest evaluates the streamed message only when the expectation fails, so front() is called
  // only on a non-empty vector.
  EXPECT_TRUE(falhas.empty()) << falhas.front();
}

TEST(RelatorioCodDesc, SemLinhasNaoHaPaginas) {
  EXPECT_TRUE(TRelCodDesc({}, "", kTitulo, "", kEmissao).paginas.empty());
}

}  // namespace
}  // namespace quv
