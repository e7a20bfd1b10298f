/*
 * Checks how loaded extract records become printed pages. The fixture's Paginas closes the lines
 * with their CRC, loads them into a fresh temporary database and marks establishments by
 * identifier. It then runs PreparaExtrato and answers the resulting Relatorio, failing the test on
 * any layout fault. The tests then read page texts through the report helpers: headings, CEP
 * fields, labelled totals and the month column that Meses cuts at the totals caption.
 */
#include "extrato/extrato_paginas.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "extrato/extrato_carga.h"
#include "extrato/extrato_escrita.h"
#include "extrato/extrato_teste.h"
#include "reports/documento_teste.h"

namespace quv {
namespace {

using teste::LinhaM;
using teste::LinhaN;
using teste::LinhaO;
using teste::LinhaP;

const std::string kCNPJ = "11222333000181";
const std::string kSemO = "99888777000166";
// kSemO gets an N line but never an O line in these tests; kCEI is the identifier used with
// establishment type 2.
const std::string kCEI = "00123456789012";

// The texts of the month column down to "Total no Extrato": the printed
// corrected months and the totals' caption.
std::vector<std::string> Meses(const Pagina& pagina) {
  std::vector<std::string> coluna = Coluna(pagina, "COMPETÊNCIA"_cp);
  auto total = std::find(coluna.begin(), coluna.end(), "Total no Extrato");
  // Everything after the caption is dropped, so the caption stays the last element; without the
  // caption the whole column is returned.
  if (total != coluna.end()) coluna.erase(total + 1, coluna.end());
  return coluna;
}

class ExtratoPaginas : public ::testing::Test {
 protected:
  // Loads the lines (closed with their CRC) and marks the establishments
  // whose identifiers are given; answers the pages.
  Relatorio Paginas(const std::vector<std::string>& linhas,
                    const std::vector<std::string>& marcados) {
    std::string texto = FechaTextoExtrato(linhas);
    // The load must answer an empty message before pages are prepared.
    EXPECT_EQ(CarregaTabelasExtrato(base.banco(), LinhasExtrato(texto)), "");
    std::map<std::int64_t, bool> marcas;
    // Every loaded establishment gets an entry keyed by its numReg, and unmarked ones get false,
    // so PreparaExtrato sees a decision for each record.
    for (const EstabExtrato& e : LeEstabsExtrato(base.banco()))
      marcas[e.numReg] = std::find(marcados.begin(), marcados.end(),
                                   e.identificador) != marcados.end();
    Relatorio relatorio;
    EXPECT_TRUE(PreparaExtrato(base.banco(), marcas, relatorio));
    // Any item falling outside the page layout shows up here as a named failure.
    EXPECT_EQ(FalhasDeLayout(relatorio), std::vector<std::string>{});
    return relatorio;
  }

  teste::BaseTemporaria base;
};

std::string LinhaNCEI() {
  return LinhaExtrato('N', CamposEstabExtrato(true),
                      {{"TIPO", "2"},
                       {"IDENTIFICADOR", kCEI},
                       {"RAZAO", "OBRA DE TESTE"},
                       {"CEP", "70040010"}});
}

// Reuses the O line built for kCEI, swapping its first two characters for "O2".
std::string LinhaOCEI() { return "O2" + LinhaO(kCEI).substr(2); }

TEST_F(ExtratoPaginas, DovraUmaPaginaPorMarcadoComRegistroO) {
  // Three establishments are marked, but kSemO has no O record under this M line and gets no page,
  // so only two pages come out, in record order.
  Relatorio r = Paginas({LinhaM(), LinhaN(kCNPJ), LinhaO(kCNPJ), LinhaN(kSemO),
                         LinhaNCEI(), LinhaOCEI()},
                        {kCNPJ, kSemO, kCEI});
  ASSERT_EQ(r.paginas.size(), 2u);
  const Pagina& cnpj = r.paginas[0];
  EXPECT_NE(ItemComTexto(cnpj, "MARÇO/2009"_cp), nullptr);
  EXPECT_NE(ItemComTexto(cnpj,
                         "CNPJ:11.222.333/0001-81   AUTORIZADA DE "
                         "TESTE LTDA"),
            nullptr);
  // The default N line's CEP is printed with the hyphen inserted after five digits.
  EXPECT_EQ(ValorDoCampo(cnpj, "CEP"), "70000-000");
  // Counts 1, 2, ... in the order of the record: TOTADM is the 7th.
  EXPECT_EQ(ValorAoLado(cnpj, "Total de Admissões"_cp), "7");
  EXPECT_EQ(ValorAoLado(cnpj, "Total de Desligamentos"), "16");
  EXPECT_EQ(ValorAoLado(cnpj, "transferência de saída"_cp), "15");
  const Pagina& cei = r.paginas[1];
  EXPECT_NE(ItemComTexto(cei, "CEI: 12345.67890-12   OBRA DE TESTE"), nullptr);
  EXPECT_EQ(ValorDoCampo(cei, "CEP"), "70040-010");

  // With nothing marked, no page is produced even though records exist.
  EXPECT_TRUE(
      Paginas({LinhaM(), LinhaN(kCNPJ), LinhaO(kCNPJ)}, {}).paginas.empty());
}

TEST_F(ExtratoPaginas, AcertoDeVinteLinhasTemPaginasDe18E2) {
  std::vector<std::string> linhas = {LinhaM('2'), LinhaN(kCNPJ)};
  for (int i = 0; i < 20; ++i) {
    // Counts the months down from December. For example, i = 0 gives 12, i = 11 gives 1, and i =
    // 12 starts again at 12 for the year before.
    int mes = 12 - i % 12;
    std::string ano = i < 12 ? "2008" : "2007";
    linhas.push_back(
        LinhaP(kCNPJ, (mes < 10 ? "0" : "") + std::to_string(mes) + ano));
  }
  linhas.push_back(LinhaN(kSemO));
  Relatorio r = Paginas(linhas, {kCNPJ, kSemO});
  ASSERT_EQ(r.paginas.size(), 3u);
  std::vector<std::string> primeira = Meses(r.paginas[0]);
  // Eighteen month lines fit on the first page; the nineteenth entry is the caption.
  ASSERT_EQ(primeira.size(), 19u);
  EXPECT_EQ(primeira.front(), "DEZEMBRO/2008");
  EXPECT_EQ(primeira.back(), "Total no Extrato");
  std::vector<std::string> segunda = Meses(r.paginas[1]);
  EXPECT_EQ(segunda, (std::vector<std::string>{"JUNHO/2007", "MAIO/2007",
                                               "Total no Extrato"}));
  // Each page adds up its own lines: inclusions 1 + 1 on each line.
  EXPECT_EQ(ValorAoLado(r.paginas[0], "Total no Extrato"), "36");
  EXPECT_EQ(ValorAoLado(r.paginas[1], "Total no Extrato"), "4");
  // Under LinhaM('2') the marked kSemO gets a page of its own even without P lines: an empty month
  // column and a total of 0.
  EXPECT_EQ(Meses(r.paginas[2]), std::vector<std::string>{"Total no Extrato"});
  EXPECT_NE(ItemComTexto(r.paginas[2], "0"), nullptr);
}

TEST_F(ExtratoPaginas, LinhaDeAcertoSomaSeusTotais) {
  Relatorio r = Paginas(
      {LinhaM('2'), LinhaN(kCNPJ), LinhaP(kCNPJ, "032009", {1, 0, 3, 2, 1, 0})},
      {kCNPJ});
  ASSERT_EQ(r.paginas.size(), 1u);
  std::vector<std::string> textos = TextosDaPagina(r.paginas[0]);
  auto mes = std::find(textos.begin(), textos.end(), "MARÇO/2009"_cp);
  ASSERT_NE(mes, textos.end());
  // The line after the month of reference's own "MARÇO/2009".
  mes = std::find(mes + 1, textos.end(), "MARÇO/2009"_cp);
  ASSERT_NE(mes, textos.end());
  // The eight texts that follow the row's month are the printed values of that single P record.
  EXPECT_EQ(std::vector<std::string>(mes + 1, mes + 9),
            (std::vector<std::string>{"1", "2", "0", "1", "3", "0", "4", "3"}));
  auto total = std::find(textos.begin(), textos.end(), "Total no Extrato");
  ASSERT_NE(total, textos.end());
  EXPECT_EQ(std::vector<std::string>(total + 1, total + 5),
            (std::vector<std::string>{"3", "1", "3", "7"}));
}

TEST(MesReferenciaExtrato, NomeDoMesOuComoVeio) {
  EXPECT_EQ(MesReferenciaExtrato("032009"), "MARÇO/2009"_cp);
  // A month number with no name is printed as it came, with a slash before the year.
  EXPECT_EQ(MesReferenciaExtrato("132009"), "13/2009");
  // Type "1" formats the identifier with the CNPJ mask and type "2" with the CEI mask.
  EXPECT_EQ(IdentificacaoPagina("1", kCNPJ), "CNPJ:11.222.333/0001-81");
  EXPECT_EQ(IdentificacaoPagina("2", kCEI), "CEI: 12345.67890-12");
}

}  // namespace
}  // namespace quv
