/*
 * Checks the frame TRelCabecalho draws on every page. The header texts come in a fixed order ahead
 * of the content, and the page number is right-aligned to the right margin. The report titles are
 * bold and centred across the usable width, and every item uses Arial. TRelPai is checked as the
 * base with no frame, whose first detail sits at the top margin.
 */
#include "reports/relatorio_cabecalho.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/documento_teste.h"

namespace quv {
namespace {

constexpr const char* kOrgao = "ÓRGÃO DO REGISTRO DE EMPREGADOS"_cp;
constexpr const char* kEmissao = "Emissão: 05/04/2011"_cp;
// A std::string rather than a literal pointer, because each page appends its number to it.
const std::string kPagina = "Página:  "_cp;
constexpr const char* kCoordenacao = "Coordenação de Declarações"_cp;
constexpr const char* kVersao = "Versão: 406"_cp;
constexpr const char* kSistema =
    "QUV - Declaração de Admissões e Desligamentos"_cp;
constexpr const char* kPlataforma = "Versão para Windows"_cp;

Banda Linha(const std::string& texto) {
  Banda banda;
  AcrescentaTexto(banda, kEsquerda, 0, 50, texto, FonteRelatorio(8));
  banda.altura = 5;
  return banda;
}

TEST(RelatorioCabecalho, MolduraEmTodasAsPaginas) {
  TRelCabecalho relatorio({"05/04/2011", "406"});
  // The empty second title prints nothing, so the expected texts list only the first and third.
  relatorio.DefineTitulos("PRIMEIRO", "", "TERCEIRO");
  // A hundred and twenty 5 mm details fill at least three pages, so the frame can be checked on
  // pages after the first.
  for (int i = 0; i < 120; ++i) relatorio.Detalhe(Linha("linha"));
  Relatorio documento = relatorio.Conclui();

  EXPECT_EQ(documento.titulo, "PRIMEIRO");
  ASSERT_GE(documento.paginas.size(), 3u);
  for (std::size_t p = 0; p < documento.paginas.size(); ++p) {
    const Pagina& pagina = documento.paginas[p];
    std::vector<std::string> textos = TextosDaPagina(pagina);
    const std::vector<std::string> esperado = {
        kOrgao,
        kEmissao,
        "Departamento de Cadastros",
        kPagina + std::to_string(p + 1),
        kCoordenacao,
        kVersao,
        kSistema,
        kPlataforma,
        "PRIMEIRO",
        "TERCEIRO",
    };
    ASSERT_GT(textos.size(), esperado.size());
    // Only the first texts of each page form the frame; the rest are details.
    EXPECT_EQ(std::vector<std::string>(textos.begin(),
                                       textos.begin() + esperado.size()),
              esperado)
        << "page " << p + 1;
    for (const char* titulo : {"PRIMEIRO", "TERCEIRO"}) {
      const Item* item = ItemComTexto(pagina, titulo);
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(item->fonte.negrito);
      EXPECT_EQ(item->alinhamento, Alinhamento::Centro);
      EXPECT_DOUBLE_EQ(item->caixa.x, kEsquerda);
      EXPECT_DOUBLE_EQ(item->caixa.largura, kLarguraUtil);
    }
    const Item* pagina_ = ItemComTexto(pagina, kPagina + std::to_string(p + 1));
    ASSERT_NE(pagina_, nullptr);
    EXPECT_EQ(pagina_->alinhamento, Alinhamento::Direita);
    // The right edge of the page number's box lands on the right margin of the A4 page.
    EXPECT_DOUBLE_EQ(pagina_->caixa.x + pagina_->caixa.largura,
                     kLarguraA4 - kMargem);
    for (const Item& item : pagina.itens)
      EXPECT_EQ(item.fonte.familia, "Arial");
  }
  EXPECT_TRUE(FalhasDeLayout(documento).empty());
}

TEST(RelatorioCabecalho, RelatorioBaseNaoTemCabecalho) {
  TRelPai relatorio;
  relatorio.Detalhe(Linha("unica"));
  Relatorio documento = relatorio.Conclui();
  ASSERT_EQ(documento.paginas.size(), 1u);
  EXPECT_EQ(TextosDaPagina(documento.paginas[0]),
            std::vector<std::string>{"unica"});
  // Without a frame, the single detail starts right at the top margin.
  EXPECT_DOUBLE_EQ(documento.paginas[0].itens[0].caixa.y, kMargem);
}

}  // namespace
}  // namespace quv
