/*
 * Tests the model for choosing which establishments go into the admissions or dismissals report,
 * and the step that applies that choice to the report tables. Items are marked one by one,
 * inverted, or toggled all together. The toggle's caption and the Visualizar flag follow the
 * number of marked items, and Escolhidos yields the type and identifier of each marked item. The
 * second test writes rows to a temporary database, applies a selection and reads the tables back.
 */
#include "reports/selecao_rel.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "reports/tabelas_rel.h"

namespace quv {
namespace {

// Order matters here: the tests address items by index, and index 1 is the only type-2 entry.
std::vector<EstabRel> Tres() {
  const char* dados[][3] = {{"1", "11222333000181", "ALFA"},
                            {"2", "00123456789012", "BETA"},
                            {"1", "33444555000101", "GAMA"}};
  std::vector<EstabRel> estabs;
  for (const auto& d : dados) {
    EstabRel e;
    e.tipo = d[0];
    e.identificador = d[1];
    e.razaoSocial = d[2];
    estabs.push_back(e);
  }
  return estabs;
}

TEST(SelRelAdmDes, MarcasLegendaEVisualizar) {
  ModeloSelRelAdmDes m(TipoRel::Desligados, Tres());
  EXPECT_EQ(m.Titulo(), "QUV - Relação de Desligados"_cp);
  // The expected text drops the identifier's two leading zeros and groups the rest as 5, 5 and 2
  // digits.
  EXPECT_EQ(m.Texto(1), "CEI  - 12345-67890-12     - BETA");
  EXPECT_EQ(m.Selecionados(), 0u);
  EXPECT_FALSE(m.VisualizarHabilitado());
  EXPECT_EQ(m.LegendaAlterna(), "Marca &Todos");
  // Marking every item by hand turns the toggle.
  for (std::size_t i = 0; i < 3; ++i) m.Marca(i, true);
  EXPECT_EQ(m.LegendaAlterna(), "Desmarca Todos");
  // With all three marked, inverting unmarks them all.
  m.Inverte();
  EXPECT_FALSE(m.VisualizarHabilitado());
  EXPECT_EQ(m.LegendaAlterna(), "Marca &Todos");
  m.AlternaTodos();
  EXPECT_EQ(m.Selecionados(), 3u);
  EXPECT_EQ(m.LegendaAlterna(), "Desmarca Todos");
  m.AlternaTodos();
  EXPECT_EQ(m.Selecionados(), 0u);
  m.Marca(1, true);
  EXPECT_TRUE(m.VisualizarHabilitado());
  EXPECT_EQ(m.Escolhidos(), (std::vector<ChaveEstab>{{"2", "00123456789012"}}));
}

// An unmarked establishment leaves the report tables with its movements;
// names that look like identifiers change nothing.
TEST(SelRelAdmDes, DesmarcadoSaiDasTabelas) {
  teste::BaseTemporaria base;
  std::vector<EstabRel> estabs = Tres();
  estabs[2].razaoSocial = "CNPJ - 11.222.333/0001-81 - ALFA";
  {
    Transacao t(base.banco());
    GravadorRel g(base.banco());
    for (const EstabRel& e : estabs) {
      g.GravaEstabRel(e);
      MovimentoRel m;
      m.tipo = e.tipo;
      m.identificador = e.identificador;
      m.nome = "EMPREGADO " + e.razaoSocial;
      g.GravaMovRel(m);
    }
    g.Conclui();
    t.Confirma();
  }
  ModeloSelRelAdmDes m(TipoRel::Admitidos,
                       EstabelecimentosRel(base.banco(), OrdemRel::Numerica));
  m.AlternaTodos();
  m.Marca(1, false);  // the one named like ALFA's item
  AplicaSelecao(base.banco(), m.Escolhidos());
  auto restantes = EstabelecimentosRel(base.banco(), OrdemRel::Numerica);
  ASSERT_EQ(restantes.size(), 2u);
  EXPECT_EQ(restantes[0].razaoSocial, "ALFA");
  EXPECT_EQ(restantes[1].razaoSocial, "BETA");
  // Each establishment had one movement, so the unmarked one's movement is gone with it.
  EXPECT_EQ(MovimentosRel(base.banco()).size(), 2u);
}

}  // namespace
}  // namespace quv
