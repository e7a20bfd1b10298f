/*
 * Tests the estabelecimento and estabelecimentos commands on a fresh data folder. The fixture's
 * constructor first runs `parametros` to set the declarant and the competência 02/2010. Every run
 * goes through Roda with the same base and a fixed QUV_HOJE, so each call sees what earlier calls
 * saved. The tests cover including, listing in JSON, altering, refusals, a save the database
 * refuses, and deleting only with --sim.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

using teste::RodaQuvcli;

// Fixes the day the program takes as today, so date rules don't depend on the clock.
const teste::Ambiente kMarco2010 = {{"QUV_HOJE", "05/03/2010"}};

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

// A fresh data folder whose competência in force is 02/2010.
class QuvcliEstabelecimento : public ::testing::Test {
 protected:
  QuvcliEstabelecimento() {
    // A failure here is only reported (EXPECT), so the tests still run and show their own errors.
    auto parametros = Roda({"parametros",
                            "--competencia",
                            "02/2010",
                            "--salario",
                            "510",
                            "--tipo",
                            "1",
                            "--identificador",
                            "34567890000130",
                            "--razao-social",
                            "Escritorio Contabil",
                            "--endereco",
                            "Rua A, 1",
                            "--cep",
                            "01001000",
                            "--uf",
                            "SP",
                            "--ddd",
                            "11",
                            "--telefone",
                            "33334444",
                            "--contato",
                            "Maria Silva",
                            "--email",
                            "maria@escritorio.com.br"});
    EXPECT_EQ(parametros.status, 0) << parametros.erro;
  }

  // Every call shares the fixture's base and the fixed day, so state persists between calls within
  // one test.
  teste::SaidaCli Roda(const std::vector<std::string>& argumentos) {
    return RodaQuvcli(base, argumentos, kMarco2010);
  }

  teste::BaseSemAcesso base;
};

TEST_F(QuvcliEstabelecimento, DoisEstabelecimentosLidosEmJson) {
  auto padaria = Roda({"estabelecimento",
                       "incluir",
                       "--tipo",
                       "1",
                       "--identificador",
                       "11.222.333/0001-81",
                       "--razao-social",
                       "Padaria São João",
                       "--endereco",
                       "Rua B, 20",
                       "--cep",
                       "01001-000",
                       "--uf",
                       "sp",
                       "--ddd",
                       "11",
                       "--telefone",
                       "3333-5555",
                       "--cnae",
                       "4711302",
                       "--porte",
                       "1",
                       "--primeiro-dia",
                       "4"});
  ASSERT_EQ(padaria.status, 0) << padaria.erro;
  EXPECT_TRUE(Contem(padaria.saida, "Estabelecimento gravado."))
      << padaria.saida;
  // Type 2 is given with a masked identifier and no DDD, telephone or porte.
  auto obra =
      Roda({"estabelecimento", "incluir", "--tipo", "2", "--identificador",
            "12345.67890-10", "--razao-social", "Obra Centro", "--endereco",
            "Rua C, 3", "--cep", "01001000", "--uf", "SP", "--cnae", "4120400",
            "--primeira-declaracao", "sim", "--json"});
  ASSERT_EQ(obra.status, 0) << obra.erro;

  auto lista = Roda({"estabelecimentos", "--json"});
  ASSERT_EQ(lista.status, 0) << lista.erro;
  // The expected text shows how input is stored. Masks are dropped and the type-2 identifier is
  // zero-padded to 14 digits ("12345.67890-10" becomes "00123456789010"). Names lose accents and
  // are upper-cased, "sp" becomes "SP", and DDD "11" becomes "0011". The omitted porte comes out
  // as "2". --primeiro-dia 4 gives initial and final stock 4. "sim" for first declaration is
  // stored as "1" and the default as "2".
  EXPECT_EQ(
      lista.saida,
      "{\"competencia\":\"02/2010\",\"estabelecimentos\":["
      "{\"tipo\":\"2\",\"identificador\":\"00123456789010\","
      "\"razao_social\":\"OBRA CENTRO\",\"endereco\":\"RUA C, 3\","
      "\"bairro\":\"\",\"cep\":\"01001000\",\"uf\":\"SP\",\"ddd\":\"\","
      "\"telefone\":\"\",\"email\":\"\",\"cnae\":\"4120400\",\"porte\":\"2\","
      "\"estoque_inicial\":0,\"admissoes\":0,\"desligamentos\":0,"
      "\"estoque_final\":0,\"primeira_declaracao\":\"1\","
      "\"alteracao\":\"1\"},"
      "{\"tipo\":\"1\",\"identificador\":\"11222333000181\","
      "\"razao_social\":\"PADARIA SAO JOAO\",\"endereco\":\"RUA B, 20\","
      "\"bairro\":\"\",\"cep\":\"01001000\",\"uf\":\"SP\",\"ddd\":\"0011\","
      "\"telefone\":\"33335555\",\"email\":\"\",\"cnae\":\"4711302\","
      "\"porte\":\"1\",\"estoque_inicial\":4,\"admissoes\":0,"
      "\"desligamentos\":0,\"estoque_final\":4,"
      "\"primeira_declaracao\":\"2\",\"alteracao\":\"1\"}]}\n");

  // A change of the telephone is declared as a change.
  auto altera =
      Roda({"estabelecimento", "alterar", "--tipo", "1", "--identificador",
            "11222333000181", "--telefone", "33336666", "--json"});
  ASSERT_EQ(altera.status, 0) << altera.erro;
  EXPECT_TRUE(Contem(altera.saida, "\"telefone\":\"33336666\""))
      << altera.saida;
  EXPECT_TRUE(Contem(altera.saida, "\"alteracao\":\"2\"")) << altera.saida;
}

// Cases with status 1 are refused by a rule or field check. Those with 3 are usage errors: type 3,
// --cep given to mostrar, and the unknown subcommand apagar. The last two cases show
// --primeiro-dia -1 reaching rule 059, while --porte -1 is refused as usage.
TEST_F(QuvcliEstabelecimento, RecusasNaoGravamNada) {
  struct Caso {
    std::vector<std::string> argumentos;
    int status;
    const char* erro;
  } casos[] = {
      {{"estabelecimento", "incluir", "--tipo", "1", "--identificador",
        "11222333000181", "--razao-social", "Padaria", "--endereco",
        "Rua B, 20", "--cep", "10000100", "--uf", "SP", "--cnae", "4711302"},
       1,
       "036 - "},
      {{"estabelecimento", "incluir", "--tipo", "1", "--identificador",
        "11222333000182"},
       1,
       "Campo recusado: --identificador"},
      {{"estabelecimento", "mostrar", "--tipo", "1", "--identificador",
        "11222333000181"},
       1,
       "não cadastrado"},
      {{"estabelecimento", "incluir", "--tipo", "3", "--identificador", "1"},
       3,
       "--tipo 1"},
      {{"estabelecimento", "mostrar", "--tipo", "1", "--identificador",
        "11222333000181", "--cep", "01001000"},
       3,
       "--cep"},
      {{"estabelecimento", "apagar", "--tipo", "1", "--identificador", "1"},
       3,
       "mostrar|incluir"},
      // A minus sign is not mask punctuation: the first-day rule refuses it.
      {{"estabelecimento", "incluir", "--tipo", "1", "--identificador",
        "11222333000181", "--razao-social", "Padaria", "--endereco",
        "Rua B, 20", "--cep", "01001000", "--uf", "SP", "--cnae", "4711302",
        "--primeiro-dia", "-1"},
       1,
       "059 - "},
      {{"estabelecimento", "incluir", "--tipo", "1", "--identificador",
        "11222333000181", "--razao-social", "Padaria", "--endereco",
        "Rua B, 20", "--cep", "01001000", "--uf", "SP", "--cnae", "4711302",
        "--porte", "-1"},
       3,
       "--porte"},
  };
  for (const auto& caso : casos) {
    auto saida = Roda(caso.argumentos);
    EXPECT_EQ(saida.status, caso.status) << caso.argumentos[1] << saida.erro;
    EXPECT_TRUE(Contem(saida.erro, caso.erro)) << saida.erro;
  }
  // After every case the establishment table must still be empty, including for refusals that
  // reach a rule.
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QUVESTABCAD"), 0);
}

// A save the database refuses is told as such, and no field is named as
// refused: the change that opened the form moved the focus, it refused
// nothing.
TEST_F(QuvcliEstabelecimento, FalhaNaGravacaoNaoApontaCampo) {
  // The establishment must first exist, because the trigger below only blocks updates.
  ASSERT_EQ(Roda({"estabelecimento", "incluir", "--tipo", "1",
                  "--identificador", "11222333000181", "--razao-social",
                  "Padaria", "--endereco", "Rua B, 20", "--cep", "01001000",
                  "--uf", "SP", "--cnae", "4711302"})
                .status,
            0);
  // The trigger aborts every UPDATE on QUVESTABCAD, so the later alteration fails inside the
  // database rather than in any field check.
  base.banco().Executa(
      "CREATE TRIGGER recusa BEFORE UPDATE ON QUVESTABCAD "
      "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
  auto altera =
      Roda({"estabelecimento", "alterar", "--tipo", "1", "--identificador",
            "11222333000181", "--telefone", "33336666", "--ddd", "11"});
  EXPECT_EQ(altera.status, 1) << altera.erro;
  EXPECT_TRUE(Contem(altera.erro, "Erro na gravação do estabelecimento"))
      << altera.erro;
  EXPECT_FALSE(Contem(altera.erro, "Campo recusado")) << altera.erro;
}

TEST_F(QuvcliEstabelecimento, ExclusaoSoComSim) {
  ASSERT_EQ(Roda({"estabelecimento", "incluir", "--tipo", "1",
                  "--identificador", "11222333000181", "--razao-social",
                  "Padaria", "--endereco", "Rua B, 20", "--cep", "01001000",
                  "--uf", "SP", "--cnae", "4711302"})
                .status,
            0);
  std::vector<std::string> exclui = {"estabelecimento", "excluir",
                                     "--tipo",          "1",
                                     "--identificador", "11222333000181"};
  // Without --sim the confirmation is printed and answered no, so the command ends with 1 and
  // keeps the row.
  auto nao = Roda(exclui);
  EXPECT_EQ(nao.status, 1);
  EXPECT_TRUE(Contem(nao.saida, "Confirma exclusão?")) << nao.saida;
  exclui.push_back("--sim");
  auto sim = Roda(exclui);
  EXPECT_EQ(sim.status, 0) << sim.erro;
  auto lista = Roda({"estabelecimentos"});
  EXPECT_TRUE(Contem(lista.saida, "Nenhum estabelecimento")) << lista.saida;
}

}  // namespace
}  // namespace quv
