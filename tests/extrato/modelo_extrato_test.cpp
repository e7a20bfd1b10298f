/*
 * Tests of ModeloArqExtrato, the extract window's model, without any widgets. The fixture loads an
 * extract whose authorised party is a CEI, with a CNPJ establishment that has an O record and a
 * CEI establishment that has none, then calls Mostra. The tests check the shown texts, how marks
 * drive the counts and the enabled state of each action, localization by CNPJ and CEI, and that
 * Prepara builds pages only from marked establishments that have data.
 */
#include "extrato/modelo_extrato.h"

#include <gtest/gtest.h>

#include "data/banco_teste.h"
#include "extrato/extrato_carga.h"
#include "extrato/extrato_escrita.h"
#include "extrato/extrato_teste.h"

namespace quv {
namespace {

const std::string kCEI = "00123456789012";

// An authorised party with a CEI, a CNPJ establishment and a CEI one.
class ModeloExtrato : public ::testing::Test {
 protected:
  ModeloExtrato() {
    std::string autor = LinhaExtrato('M', CamposAutorExtrato(),
                                     {{"TPARQ", "1"},
                                      {"TPIDENT", "2"},
                                      {"IDENTIFICADOR", kCEI},
                                      {"RAZAO", "OBRA AUTORIZADA"},
                                      {"CPT", "032009"}});
    // The shared LinhaN always writes type 1; replacing its first two characters with "N2" keeps
    // the layout and turns the line into a CEI establishment.
    std::string cei = "N2" + teste::LinhaN(kCEI).substr(2);
    std::string texto =
        FechaTextoExtrato({autor, teste::LinhaN("11222333000181"),
                           teste::LinhaO("11222333000181"), cei});
    EXPECT_EQ(CarregaTabelasExtrato(base.banco(), LinhasExtrato(texto)), "");
    // Mostra fills the model from the tables; the queries in the tests need it to have run.
    modelo.Mostra();
  }

  teste::BaseTemporaria base;
  // Declared after `base`, so the database exists when the model is built from it.
  ModeloArqExtrato modelo{base.banco()};
};

TEST_F(ModeloExtrato, MostraAutorizadaEItens) {
  EXPECT_EQ(modelo.Autor(), "CEI - 12345.67890-12 - OBRA AUTORIZADA");
  ASSERT_EQ(modelo.Itens().size(), 2u);
  EXPECT_EQ(modelo.Itens()[0].texto,
            "CNPJ - 11.222.333/0001-81 - ESTABELECIMENTO 11222333000181");
  EXPECT_EQ(modelo.Itens()[1].texto,
            "CEI - 12345.67890-12 - ESTABELECIMENTO " + kCEI);
  EXPECT_EQ(modelo.TextoListados(), "Listados: 2");
  EXPECT_EQ(modelo.TextoSelecionados(), "Selecionados: 0");
  EXPECT_TRUE(modelo.MarcarHabilitado());
  EXPECT_FALSE(modelo.DesmarcarHabilitado());
  EXPECT_FALSE(modelo.VisualizarHabilitado());
  EXPECT_FALSE(modelo.ImprimirHabilitado());
  EXPECT_FALSE(modelo.IdentificadorHabilitado());
}

TEST_F(ModeloExtrato, MarcasContamEHabilitamBotoes) {
  modelo.MarcaTodos();
  EXPECT_EQ(modelo.TextoSelecionados(), "Selecionados : 2");
  EXPECT_FALSE(modelo.MarcarHabilitado());
  EXPECT_TRUE(modelo.DesmarcarHabilitado());
  // With one of the two items still marked, both Marcar and Imprimir are enabled.
  modelo.Marca(0, false);
  EXPECT_TRUE(modelo.MarcarHabilitado());
  EXPECT_TRUE(modelo.ImprimirHabilitado());
  modelo.Marca(1, false);
  EXPECT_EQ(modelo.TextoSelecionados(), "Selecionados : 0");
  EXPECT_FALSE(modelo.VisualizarHabilitado());
  EXPECT_FALSE(modelo.ImprimirHabilitado());
  EXPECT_FALSE(modelo.DesmarcarHabilitado());
  EXPECT_TRUE(modelo.MarcarHabilitado());
}

TEST_F(ModeloExtrato, LocalizaPelaChaveDoTipo) {
  struct Caso {
    TipoLocalizacao tipo;
    std::string digitado;
    bool habilitado;
    int achado;
  };
  // A trailing underscore is an unfilled mask position, so Localizar stays disabled. A complete
  // identifier that is in the list gives its row, 0 for the CNPJ and 1 for the CEI. A complete one
  // that is absent gives -1 and the not-exists message.
  const Caso casos[] = {
      {TipoLocalizacao::CNPJ, "11.222.333.0001-8_", false, -1},
      {TipoLocalizacao::CNPJ, "11.222.333.0001-81", true, 0},
      {TipoLocalizacao::CNPJ, "99.888.777.0001-66", true, -1},
      {TipoLocalizacao::CEI, "12345.67890-1_", false, -1},
      {TipoLocalizacao::CEI, "12345.67890-12", true, 1},
      {TipoLocalizacao::CEI, "11222.33300-01", true, -1},
  };
  for (const Caso& caso : casos) {
    modelo.EscolheTipo(caso.tipo);
    EXPECT_TRUE(modelo.IdentificadorHabilitado());
    modelo.MudaIdentificador(caso.digitado);
    EXPECT_EQ(modelo.LocalizarHabilitado(), caso.habilitado) << caso.digitado;
    if (!caso.habilitado) continue;
    AvisoExtrato aviso;
    EXPECT_EQ(modelo.Localiza(aviso), caso.achado) << caso.digitado;
    if (caso.achado < 0) {
      EXPECT_EQ(aviso.texto, kMensagemEstabNaoExiste);
    }
  }
  // Localizing, found or not, leaves every item unmarked.
  EXPECT_EQ(modelo.Marcados(), 0u) << "localizar não marca";
}

TEST_F(ModeloExtrato, PreparaSoOsMarcados) {
  Relatorio relatorio;
  AvisoExtrato aviso;
  modelo.Marca(1, true);
  // Only the CEI is marked and it has no O record, so no extract is produced and the message says
  // so.
  EXPECT_FALSE(modelo.Prepara(relatorio, aviso)) << "o CEI não tem registro O";
  EXPECT_EQ(aviso.texto, "Não foi gerado nenhum Extrato."_cp);
  modelo.Marca(0, true);
  ASSERT_TRUE(modelo.Prepara(relatorio, aviso));
  // With the CNPJ also marked, its single O record yields one page.
  EXPECT_EQ(relatorio.paginas.size(), 1u);
}

}  // namespace
}  // namespace quv
