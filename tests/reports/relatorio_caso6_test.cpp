/*
 * Checks TRelCaso6, which turns a declarant header and a list of occurrence rows into a paged
 * report. Each test builds the header with Declarante, runs the report and reads the pages back
 * through the documento_teste helpers (TextosDaPagina, ValorDoCampo, FalhasDeLayout). Corpo cuts
 * each page down to the texts after its last "Razão Social" caption, so the assertions compare
 * only the listed rows, in page order, and ignore the header block.
 */
#include "reports/relatorio_caso6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/documento_teste.h"

namespace quv {
namespace {

// Emission data passed unchanged to every report call in these tests.
const Emissao kEmissao{"05/04/2011", "406"};

CabecalhoErros Declarante() {
  CabecalhoErros c;
  c.identificacao = "CNPJ: 11.222.333/0001-81";
  c.razaoSocial = "EMPRESA MODELO LTDA";
  c.endereco = "RUA DAS FLORES 100";
  c.uf = "SP";
  c.cep = "01001-000";
  c.telefone = "32223333";
  c.ramal = "12";
  return c;
}

// Two identifiers. The first test interleaves them as A, B, A to see how rows are grouped.
const std::string kA = "11.222.333/0001-81";
const std::string kB = "12345.67890-12";

// The texts of the body of the pages: what follows the column header.
std::vector<std::string> Corpo(const Relatorio& relatorio) {
  std::vector<std::string> corpo;
  for (const Pagina& pagina : relatorio.paginas) {
    std::vector<std::string> textos = TextosDaPagina(pagina);
    // Searching from the end finds the last "Razão Social" text, so an earlier header field with
    // the same caption does not cut the body. razao.base() points just past the match, which
    // leaves the caption itself out. If the caption is missing, rend().base() is begin(), and the
    // whole page is copied.
    auto razao = std::find(textos.rbegin(), textos.rend(), "Razão Social"_cp);
    corpo.insert(corpo.end(), razao.base(), textos.end());
  }
  return corpo;
}

TEST(RelatorioCaso6, AgrupaPorIdentificador) {
  std::vector<LinhaOcorrencia> ocorrencias = {
      {"CNPJ", kA, "EMPRESA A", "500 - PRIMEIRA DE A"},
      {"CEI", kB, "OBRA B", "501 - PRIMEIRA DE B"},
      {"CNPJ", kA, "EMPRESA A", "502 - SEGUNDA DE A"},
  };
  Relatorio relatorio = TRelCaso6(Declarante(), ocorrencias, kEmissao);
  ASSERT_EQ(relatorio.paginas.size(), 1u);
  EXPECT_EQ(relatorio.titulo, "RELAÇÃO DE OCORRÊNCIAS ENCONTRADAS (CASO6)"_cp);
  const Pagina& pagina = relatorio.paginas[0];
  std::vector<std::string> textos = TextosDaPagina(pagina);
  EXPECT_NE(std::find(textos.begin(), textos.end(), relatorio.titulo),
            textos.end());
  const std::pair<const char*, const char*> campos[] = {
      {"Autorizado", "CNPJ: 11.222.333/0001-81"},
      {"Endereço"_cp, "RUA DAS FLORES 100"},
      {"UF", "SP"},
      {"CEP", "01001-000"},
      {"Telefone", "32223333"},
      {"Ramal", "12"},
  };
  for (const auto& [rotulo, valor] : campos)
    EXPECT_EQ(ValorDoCampo(pagina, rotulo), valor) << rotulo;
  // Input order A(500), B(501), A(502) must come out as A's identifier and name once, followed by
  // 500 and 502, and then B with 501. Rows are grouped by identifier in order of first appearance,
  // and messages keep their input order inside a group.
  EXPECT_EQ(Corpo(relatorio), (std::vector<std::string>{
                                  "CNPJ", kA, "EMPRESA A",
                                  "500 - PRIMEIRA DE A", "502 - SEGUNDA DE A",
                                  "CEI", kB, "OBRA B", "501 - PRIMEIRA DE B"}));
  // Comparing with an empty vector and no Cortes argument allows no fault at all, not even a cut
  // text.
  EXPECT_EQ(FalhasDeLayout(relatorio), std::vector<std::string>{});
}

TEST(RelatorioCaso6, GrupoLongoRepeteOEstabelecimentoNaPaginaSeguinte) {
  // 150 identical rows with a 60-character name cannot fit on one page. Each page must then show
  // kA exactly once: the group header is repeated on every new page, not printed once per row.
  std::vector<LinhaOcorrencia> ocorrencias(
      150, {"CNPJ", kA, std::string(60, 'W'), "503 - OCORRENCIA"});
  Relatorio relatorio = TRelCaso6(Declarante(), ocorrencias, kEmissao);
  ASSERT_GE(relatorio.paginas.size(), 2u);
  for (const Pagina& pagina : relatorio.paginas) {
    std::vector<std::string> textos = TextosDaPagina(pagina);
    EXPECT_EQ(std::count(textos.begin(), textos.end(), kA), 1);
  }
  std::vector<std::string> corpo = Corpo(relatorio);
  // Counting across all pages shows that no row is lost or duplicated at a page break.
  EXPECT_EQ(std::count(corpo.begin(), corpo.end(), "503 - OCORRENCIA"), 150);
  // A name longer than record B holds is cut, inside its box.
  EXPECT_EQ(FalhasDeLayout(relatorio, Cortes::Aceitos),
            std::vector<std::string>{});
}

TEST(RelatorioCaso6, SemOcorrenciasNaoHaPaginas) {
  // Empty input gives no pages, not a page holding only the header.
  EXPECT_TRUE(TRelCaso6(Declarante(), {}, kEmissao).paginas.empty());
}

}  // namespace
}  // namespace quv
