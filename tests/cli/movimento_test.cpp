/*
 * Tests the movimento and acerto commands of quvcli against a folder whose competence, minimum
 * wage and one establishment are written straight into the database by the fixture. Admissao
 * builds a full admission that passes every rule, and Com swaps or adds options on it to build
 * each variant. The tests check exit status, text and JSON output, and row counts in QUVMOVCAD and
 * QUVCADACERTO to prove that refused commands write nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/quvcli_teste.h"
#include "registers/cadastro_teste.h"

namespace quv {
namespace {

using teste::RodaQuvcli;
using Argumentos = std::vector<std::string>;

// Today is fixed inside the competence 03/2010 that the fixture stores.
const teste::Ambiente kHoje = {{"QUV_HOJE", "10/03/2010"}};
// Establishment reference in the form "<type>:<identifier>", with punctuation, matching the row
// the fixture inserts.
const char* const kEstab = "1:11.222.333/0001-81";

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

// The options of an admission of the month that every rule accepts.
Argumentos Admissao(const std::string& acao, const std::string& pis) {
  return {"movimento",
          acao,
          "--estabelecimento",
          kEstab,
          "--pis",
          pis,
          "--nome",
          "José da Silva",
          "--tipo-movimento",
          "10",
          "--sexo",
          "1",
          "--nascimento",
          "15/06/1980",
          "--cbo",
          "411005",
          "--instrucao",
          "7",
          "--salario",
          "1.500,00",
          "--horas",
          "44",
          "--admissao",
          "01/03/2010",
          "--ctps",
          "12345",
          "--serie-ctps",
          "A1",
          "--uf-ctps",
          "SP",
          "--raca-cor",
          "2",
          "--deficiencia",
          "nao",
          "--aprendiz",
          "nao"};
}

// The arguments with the options of `mais` (pairs of name and value, or
// flags) put in place of the same options, or added.
Argumentos Com(Argumentos base, const Argumentos& mais) {
  // A name counts as having a value when the next entry does not start with "--". For example,
  // {"--tipo-movimento", "31"} replaces the existing "10", while {"--sim", "--json"} appends both
  // names as flags.
  for (std::size_t i = 0; i < mais.size(); ++i) {
    bool comValor = i + 1 < mais.size() && mais[i + 1].rfind("--", 0) != 0;
    auto it = std::find(base.begin(), base.end(), mais[i]);
    // Only an option found with a value has its value overwritten; flags and unknown names are
    // always appended.
    if (it != base.end() && comValor) {
      *(it + 1) = mais[++i];
      continue;
    }
    base.push_back(mais[i]);
    if (comValor) base.push_back(mais[++i]);
  }
  return base;
}

class QuvcliCadastro : public ::testing::Test {
 protected:
  QuvcliCadastro() {
    // The declarant is set directly in QuvD00 rather than through the parametros command, so these
    // tests depend only on the movement commands.
    base.banco().Executa(
        "UPDATE QuvD00 SET Competencia = 201003, Salario = '510,00'");
    teste::InsereEstabelecimento(base.banco(), "1", "11222333000181", 201003,
                                 1);
    pisA = teste::PISValido("1204567890");
    pisB = teste::PISValido("1205678901");
  }

  // COUNT(*) always yields one row, so the result is dereferenced without a check.
  std::int64_t Linhas(const char* tabela) {
    return *base.banco().Escalar(std::string("SELECT COUNT(*) FROM ") + tabela);
  }

  teste::BaseSemAcesso base;
  std::string pisA, pisB;
};

TEST_F(QuvcliCadastro, MovimentosEAcertoSeguemOsTotais) {
  auto r = RodaQuvcli(base, Admissao("incluir", pisA), kHoje);
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_TRUE(Contem(r.saida, "Movimentação gravada.")) << r.saida;

  // A dismissal on day 5 of a worker admitted in 2008, under a second PIS so it does not clash
  // with the first admission.
  Argumentos desligamento = Com(Admissao("incluir", pisB),
                                {"--tipo-movimento", "31", "--dia-desligamento",
                                 "5", "--admissao", "01/02/2008"});
  r = RodaQuvcli(base, desligamento, kHoje);
  ASSERT_EQ(r.status, 0) << r.erro;

  r = RodaQuvcli(base,
                 {"movimento", "listar", "--estabelecimento", kEstab, "--json"},
                 kHoje);
  ASSERT_EQ(r.status, 0) << r.erro;
  // The totals follow first day + admissions − dismissals = last day: 1 + 1 − 1 = 1.
  EXPECT_TRUE(Contem(r.saida,
                     "\"primeiro_dia\":1,\"admissoes\":1,\"desligamentos\":1,"
                     "\"ultimo_dia\":1"))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"salario\":\"1.500,00\"")) << r.saida;

  // Deleting the dismissal needs the Yes of --sim.
  std::string numReg = std::to_string(*base.banco().Escalar(
      "SELECT NUMREG FROM QUVMOVCAD WHERE TIPOMOV = '31'"));
  Argumentos exclui = {"movimento", "excluir",  "--estabelecimento",
                       kEstab,      "--numreg", numReg};
  r = RodaQuvcli(base, exclui, kHoje);
  // Without --sim the confirmation is answered No: exit status 1 and both rows are still present.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Linhas("QUVMOVCAD"), 2);
  r = RodaQuvcli(base, Com(exclui, {"--sim", "--json"}), kHoje);
  ASSERT_EQ(r.status, 0) << r.erro;
  // With the dismissal gone, the last day becomes 1 + 1 − 0 = 2.
  EXPECT_TRUE(Contem(r.saida,
                     "\"admissoes\":1,\"desligamentos\":0,"
                     "\"ultimo_dia\":2"))
      << r.saida;

  Argumentos acerto = Admissao("incluir", pisA);
  // The same admission options run under the acerto command, with the action "incluir" kept in
  // place.
  acerto[0] = "acerto";
  acerto = Com(acerto, {"--admissao", "01/02/2010", "--competencia-acerto",
                        "02/2010", "--atualizacao", "inclusao", "--json"});
  r = RodaQuvcli(base, acerto, kHoje);
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_TRUE(Contem(r.saida, "\"alteracao\":\"2\"")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"competencia\":\"02/2010\"")) << r.saida;
  EXPECT_EQ(Linhas("QUVCADACERTO"), 1);
}

TEST_F(QuvcliCadastro, RecusasNaoGravamNada) {
  struct Caso {
    const char* nome;
    Argumentos argumentos;
    int status;
    const char* erro;
  };
  // A dismissal on day 30 in an acerto for 02/2010, a day February does not have, which yields
  // error 145.
  Argumentos acertoDeFevereiro =
      Com(Admissao("incluir", pisA),
          {"--tipo-movimento", "31", "--dia-desligamento", "30", "--admissao",
           "01/02/2008", "--competencia-acerto", "02/2010", "--atualizacao",
           "inclusao"});
  acertoDeFevereiro[0] = "acerto";
  // Exit status 0 means saved, 1 a value refused by a rule, and 3 a usage error. The third case
  // depends on the row saved by the second, so the order of the cases matters.
  const Caso casos[] = {
      {"cbo desconhecido", Com(Admissao("incluir", pisA), {"--cbo", "999999"}),
       1, "Campo recusado: --cbo"},
      {"desligamento sem estoque bastante",
       Com(Admissao("incluir", pisB),
           {"--tipo-movimento", "31", "--dia-desligamento", "5", "--admissao",
            "01/02/2008"}),
       0, ""},
      {"segundo desligamento sem estoque",
       Com(Admissao("incluir", pisA),
           {"--tipo-movimento", "31", "--dia-desligamento", "5", "--admissao",
            "01/02/2008"}),
       1, "112 - "},
      {"dia do desligamento zero",
       Com(Admissao("incluir", pisA),
           {"--tipo-movimento", "31", "--dia-desligamento", "00"}),
       1, "105 - "},
      {"dia do desligamento 32",
       Com(Admissao("incluir", pisA),
           {"--tipo-movimento", "31", "--dia-desligamento", "32"}),
       1, "106 - "},
      {"dia que nao existe no mes do acerto", acertoDeFevereiro, 1, "145 - "},
      {"salario abaixo do minimo sem --sim",
       Com(Admissao("incluir", pisA), {"--salario", "300"}), 1,
       "use --sim para responder Sim"},
      {"competencia do acerto antes de 1993",
       {"acerto", "incluir", "--estabelecimento", kEstab,
        "--competencia-acerto", "12/1992"},
       3,
       "Faltam dados"},
      {"sem estabelecimento", {"movimento", "listar"}, 3, "--estabelecimento"},
      {"acao desconhecida",
       {"movimento", "apagar", "--estabelecimento", kEstab},
       3,
       "apagar"},
      {"opcao do acerto no movimento",
       Com(Admissao("incluir", pisA), {"--atualizacao", "inclusao"}), 3,
       "--atualizacao"},
      {"estabelecimento nao cadastrado",
       {"movimento", "listar", "--estabelecimento", "1:11444777000161"},
       1,
       "Estabelecimento não cadastrado."},
  };
  // Only a case with status 0 may add a row; the count is checked after every case.
  std::int64_t gravadas = 0;
  for (const Caso& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos, kHoje);
    EXPECT_EQ(r.status, caso.status) << caso.nome << "\n" << r.erro;
    EXPECT_TRUE(Contem(r.erro + r.saida, caso.erro)) << caso.nome << "\n"
                                                     << r.erro;
    if (caso.status == 0) ++gravadas;
    EXPECT_EQ(Linhas("QUVMOVCAD"), gravadas) << caso.nome;
  }
}

// Unlike the bare acerto case above, which stops at exit 3 for missing options, a complete acerto
// reaches the competence rule and is refused with exit 1.
TEST_F(QuvcliCadastro, AcertoDe1992Recusado) {
  Argumentos acerto = Admissao("incluir", pisA);
  acerto[0] = "acerto";
  acerto = Com(acerto, {"--admissao", "01/12/1992", "--competencia-acerto",
                        "12/1992", "--atualizacao", "exclusao"});
  auto r = RodaQuvcli(base, acerto, kHoje);
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contem(r.erro, "A Competência não pode ser menor que 1993."))
      << r.erro;
  EXPECT_TRUE(Contem(r.erro, "Campo recusado: --competencia-acerto"));
  EXPECT_EQ(Linhas("QUVCADACERTO"), 0);
}

}  // namespace
}  // namespace quv
