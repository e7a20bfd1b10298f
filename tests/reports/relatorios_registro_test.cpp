/*
 * Checks the registration reports built from a database. EstabelecimentosCadastro reads
 * establishments for one competence, TRelCadEstab and TRelReduEstab print them in full and reduced
 * form, and TRelGerAce prints corrections with establishment data looked up through
 * CadastroPorChave. The fixture fills a temporary base, and Contexto takes its reference tables
 * from that same base.
 */
#include "reports/relatorios_registro.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "reports/documento_teste.h"

namespace quv {
namespace {

class RelatoriosRegistro : public testing::Test {
 protected:
  RelatoriosRegistro() {
    Banco& b = base_.banco();
    // Sets the declarant identity in QuvD00 to PADARIA's identifier, which is why PADARIA comes
    // back with declarante set.
    b.Executa("UPDATE QuvD00 SET TpIdent = '1', Identificador = ?",
              {std::string("11222333000181")});
    // With its stock row and a CNAE missing from the tables; without its
    // stock row; with a known CNAE.
    const char* estabelecimentos[][3] = {
        {"11222333000181", "PADARIA", "9999999"},
        {"22333444000190", "SEM ESTOQUE", "4711302"},
        {"33444555000101", "MERCADO", "4711302"}};
    // One shared counter gives every inserted row a distinct NUMREG across both tables: PADARIA 1
    // and 2, SEM ESTOQUE 3, MERCADO 4 and 5.
    int numero = 1;
    for (const auto& e : estabelecimentos) {
      b.Executa(
          "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, "
          "IDENTIFICADOR, RAZAOSOCIAL, CNAE, MICROEMPRESA) VALUES (?, '1', "
          "?, ?, ?, '1')",
          {std::int64_t{numero++}, std::string(e[0]), std::string(e[1]),
           std::string(e[2])});
      if (std::string(e[1]) == "SEM ESTOQUE") continue;
      // Stock row for competence 201003: initial 5, 2 admissions, 1 dismissal. The first test
      // expects totUltDia "6", which is 5 + 2 − 1.
      b.Executa(
          "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, "
          "TIPOIDENTIFICADOR, IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, "
          "TOTALDESL, PRIMEIRADECLA, ALTERACAO) VALUES (?, 201003, '1', ?, "
          "5, 2, 1, '2', '3')",
          {std::int64_t{numero++}, std::string(e[0])});
    }
  }

  ContextoLayout Contexto() {
    return {base_.dados().referencias(), {"10/03/2010", "4.06"}, "T", ""};
  }

  teste::BaseTemporaria base_;
};

TEST_F(RelatoriosRegistro, CadastroListaCnaeAusenteEOmiteSemEstoque) {
  // Only establishments with a stock row for the competence are returned, so SEM ESTOQUE is
  // dropped. MERCADO sorts before PADARIA, and PADARIA is kept although its CNAE is missing from
  // the tables.
  auto lista =
      EstabelecimentosCadastro(base_.banco(), 201003, OrdemRel::Alfabetica);
  ASSERT_EQ(lista.size(), 2u);
  EXPECT_EQ(lista[0].estab.razaoSocial, "MERCADO");
  EXPECT_EQ(lista[1].estab.razaoSocial, "PADARIA");
  EXPECT_TRUE(lista[1].declarante);
  EXPECT_EQ(lista[1].estab.totUltDia, "6");
  Relatorio completo = TRelCadEstab(lista, Contexto());
  ASSERT_EQ(completo.paginas.size(), 1u);
  const auto textos = TextosDaPagina(completo.paginas[0]);
  auto tem = [&](const std::string& t) {
    return std::find(textos.begin(), textos.end(), t) != textos.end();
  };
  // The declarant's marks line starts with "Autorizado". The other establishment's line holds only
  // the remaining marks, separated by two spaces.
  EXPECT_TRUE(tem("Autorizado  Encerrando atividades  Micro Empresa"));
  EXPECT_TRUE(tem("Encerrando atividades  Micro Empresa"));
  Relatorio reduzido = TRelReduEstab(lista, Contexto());
  // The column follows the list order: MERCADO first, PADARIA second.
  EXPECT_EQ(Coluna(reduzido.paginas[0], "Autorizado"),
            (std::vector<std::string>{"NÃO"_cp, "SIM"}));
  EXPECT_TRUE(FalhasDeLayout(completo).empty());
  EXPECT_TRUE(FalhasDeLayout(reduzido).empty());
}

TEST_F(RelatoriosRegistro, AcertosComCadastroAusenteECboAntigo) {
  // Correction a names an identifier absent from the base and has only the old CBO. Correction b
  // names MERCADO and has a cbo2000. The pages must show the placeholder name with the old CBO,
  // then MERCADO with the new CBO.
  MovimentoRel a;
  a.tipo = "1";
  a.identificador = "55555555000155";
  a.nome = "FULANO";
  a.cbo = "39310";
  a.atualizacao = "2";
  a.competencia = "012010";
  MovimentoRel b = a;
  b.identificador = "33444555000101";
  b.cbo2000 = "411005";
  Relatorio r = TRelGerAce({a, b}, CadastroPorChave(base_.banco()), Contexto());
  ASSERT_EQ(r.paginas.size(), 2u);
  EXPECT_EQ(ValorDoCampo(r.paginas[0], "Razão Social"_cp),
            "NÃO INFORMADO - USO APENAS NO ACERTO"_cp);
  EXPECT_EQ(ValorDoCampo(r.paginas[0], "CBO"), "39310");
  EXPECT_EQ(ValorDoCampo(r.paginas[1], "Razão Social"_cp), "MERCADO");
  EXPECT_EQ(ValorDoCampo(r.paginas[1], "CBO"), "411005");
  EXPECT_TRUE(FalhasDeLayout(r).empty());
}

// An establishment with every mark, the widest texts its fields hold and
// the longest CNAE description, and a correction with the longest
// descriptions: nothing is cut to fit its box.
TEST_F(RelatoriosRegistro, TextosMaisLongosFicamInteiros) {
  EstabCadastroRel r;
  r.estab.tipo = "1";
  r.estab.identificador = "11222333000181";
  r.estab.razaoSocial = std::string(40, 'W');
  r.estab.endereco = std::string(40, 'M');
  r.estab.bairro = std::string(20, 'M');
  r.estab.cep = "70000000";
  r.estab.uf = "DF";
  r.estab.cnae = "2854200";
  r.estab.microEmp = "3";
  r.estab.totUltDia = "99999";
  r.declarante = true;
  r.alteracao = "3";
  r.primeiraDeclaracao = "1";
  r.estoqueInicial = "99999";
  r.totalAdm = "99999";
  r.totalDesl = "99999";
  // Every other field is at its widest, and each micro-enterprise code is printed in turn in both
  // layouts.
  for (const char* micro : {"1", "2", "3", "4"}) {
    r.estab.microEmp = micro;
    EXPECT_EQ(FalhasDeLayout(TRelCadEstab({r}, Contexto())),
              std::vector<std::string>{})
        << micro;
    EXPECT_EQ(FalhasDeLayout(TRelReduEstab({r}, Contexto())),
              std::vector<std::string>{})
        << micro;
  }
  // A correction whose codes select long descriptions must also print without any cut.
  MovimentoRel a;
  a.tipo = "1";
  a.identificador = "33444555000101";
  a.nome = std::string(40, 'M');
  a.instrucao = "04";
  a.tipoMov = "43";
  a.defFisico = "1";
  a.tpDefFisico = "9";
  a.cbo2000 = "910115";
  a.atualizacao = "3";
  a.competencia = "122010";
  a.remuneracao = "99999999";
  EXPECT_EQ(FalhasDeLayout(
                TRelGerAce({a}, CadastroPorChave(base_.banco()), Contexto())),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace quv
