/*
 * Tests the parametros command of quvcli, which shows the declarant when called with no options
 * and stores it when options are given. Completo builds a full option list for one competence, and
 * tests change single entries of it by index. They check formatting of stored values, refusals
 * with exit 1 that leave nothing stored, and text conversion and rejection. They also cover the
 * question asked when the competence changes, the version limit read from QUV_CONFIG, and usage
 * errors with exit 3.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/quvcli_teste.h"
#include "data/declarante.h"

namespace quv {
namespace {

using teste::RodaQuvcli;

// Today is fixed at 05/03/2010, so 02/2010 and 01/2010 are past competences.
const teste::Ambiente kMarco2010 = {{"QUV_HOJE", "05/03/2010"}};

// The indices used by the tests follow this order: 2 is the competence, 10 the company name, 14
// the CEP and 22 the contact.
std::vector<std::string> Completo(const std::string& competencia) {
  return {"parametros",
          "--competencia",
          competencia,
          "--salario",
          "510",
          "--tipo",
          "1",
          "--identificador",
          "11.222.333/0001-81",
          "--razao-social",
          "Papelaria Silva",
          "--endereco",
          "Rua A, 100",
          "--cep",
          "01001-000",
          "--uf",
          "sp",
          "--ddd",
          "11",
          "--telefone",
          "3333-4444",
          "--contato",
          "Maria Silva",
          "--email",
          "maria@papelaria.com.br"};
}

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

TEST(QuvcliParametros, GravaEMostra) {
  teste::BaseSemAcesso base;
  // An empty folder still shows the screen, with exit 0.
  auto vazio = RodaQuvcli(base, {"parametros"}, kMarco2010);
  EXPECT_EQ(vazio.status, 0) << vazio.erro;
  EXPECT_TRUE(Contem(vazio.saida, "Competência em vigor:")) << vazio.saida;

  auto grava = RodaQuvcli(base, Completo("02/2010"), kMarco2010);
  EXPECT_EQ(grava.status, 0) << grava.erro;
  EXPECT_TRUE(Contem(grava.saida, "Parâmetros gravados.")) << grava.saida;

  // The shown values are normalised: the company name is uppercased, the DDD "11" is padded to
  // "0011", and the wage "510" is shown as "R$ 510,00".
  auto mostra = RodaQuvcli(base, {"parametros"}, kMarco2010);
  EXPECT_EQ(mostra.status, 0);
  for (const char* linha :
       {"Competência em vigor:  02/2010\n",
        "Salário mínimo:        R$ 510,00\n", "Tipo de identificador: CNPJ\n",
        "Identificador:         11.222.333/0001-81\n",
        "Razão social:          PAPELARIA SILVA\n",
        "CEP:                   01001-000\n", "DDD:                   0011\n",
        "Telefone:              3333-4444\n",
        "E-mail:                maria@papelaria.com.br\n"})
    EXPECT_TRUE(Contem(mostra.saida, linha)) << linha << mostra.saida;

  // A comma is the decimal separator: "545,5" becomes 545,50.
  auto salario =
      RodaQuvcli(base, {"parametros", "--salario", "545,5"}, kMarco2010);
  EXPECT_EQ(salario.status, 0) << salario.erro;
  EXPECT_TRUE(Contem(salario.saida, "R$ 545,50")) << salario.saida;

  // The thousands separator a Brazilian types is a thousands separator.
  salario = RodaQuvcli(base, {"parametros", "--salario", "1.518"}, kMarco2010);
  EXPECT_EQ(salario.status, 0) << salario.erro;
  EXPECT_TRUE(Contem(salario.saida, "R$ 1.518,00")) << salario.saida;
  // The stored wage keeps no thousands separator: "1.518" is stored as "1518,00".
  EXPECT_EQ(LeDeclarante(base.banco()).salario, "1518,00");
}

TEST(QuvcliParametros, CampoRecusadoSaiComUmSemGravar) {
  teste::BaseSemAcesso base;
  auto args = Completo("02/2010");
  args[14] = "10000100";  // --cep
  auto r = RodaQuvcli(base, args, kMarco2010);
  EXPECT_EQ(r.status, 1);
  // The error text is compared whole: the rule's numbered message, then the name of the option it
  // refused.
  EXPECT_EQ(r.erro, "036 - CEP inexistente\nCampo recusado: --cep\n");
  auto mostra = RodaQuvcli(base, {"parametros"}, kMarco2010);
  // The company name line is still empty, so nothing from the refused run was stored.
  EXPECT_TRUE(Contem(mostra.saida, "\nRazão social:\n")) << mostra.saida;
}

// Arguments are UTF-8: accented letters reach the field as typed (and the
// field's rule makes them plain, as in the window), never as mojibake; a
// control character or one the file cannot hold is refused.
TEST(QuvcliParametros, TextoDoTerminalConvertidoOuRecusado) {
  teste::BaseSemAcesso base;
  auto args = Completo("02/2010");
  args[10] = "José Conceição Ltda";  // --razao-social
  args[22] = "João Araújo";          // --contato
  auto r = RodaQuvcli(base, args, kMarco2010);
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(LeDeclarante(base.banco()).razaoSoc, "JOSE CONCEICAO LTDA");
  EXPECT_EQ(LeDeclarante(base.banco()).contato, "JOAO ARAUJO");

  // Each refused value is sent alone, as a partial update of the declarant stored above.
  const std::pair<const char*, std::string> recusados[] = {
      {"--razao-social", "JOSE\nCONCEICAO"},
      {"--endereco", "RUA A\r100"},
      {"--contato", "MARIA\tSILVA"},
      {"--contato", "MARIA \xF0\x9F\x98\x80 SILVA"},
      {"--email", "maria\x7F@empresa.com.br"},
      {"--endereco", "RUA \xC2\x81 100"},
  };
  for (const auto& [opcao, valor] : recusados) {
    r = RodaQuvcli(base, {"parametros", opcao, valor}, kMarco2010);
    // A character refusal is reported as a usage error (3), not as a rule refusal (1).
    EXPECT_EQ(r.status, 3) << opcao;
    EXPECT_TRUE(Contem(r.erro, std::string("O valor de ") + opcao +
                                   " tem um caractere que o campo não aceita"))
        << r.erro;
  }
  Declarante d = LeDeclarante(base.banco());
  // The values from the first successful run survive all six refusals.
  EXPECT_EQ(d.endereco, "RUA A, 100");
  EXPECT_EQ(d.contato, "JOAO ARAUJO");

  // The stored declarant becomes record A of a file saved with it.
  std::filesystem::path pasta = base.pasta() / "destino";
  std::filesystem::create_directory(pasta);
  // The analysed file is for 03/2011, so today and the wage are set for that month.
  r = RodaQuvcli(
      base,
      {"analisar", std::string(QUV_FIXTURES) + "/analise/correto_atual.M03",
       "--competencia", "032011", "--salario", "545,00", "--autor",
       "aplicativo", "--gravar", pasta.string()},
      {{"QUV_HOJE", "15/04/2011"}});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  std::ifstream salvo(pasta / "DVRA2011.M03", std::ios::binary);
  std::string registroA;
  std::getline(salvo, registroA);
  // The company name sits at offset 36, padded with spaces to 20 characters.
  EXPECT_EQ(registroA.substr(36, 20), "JOSE CONCEICAO LTDA ");
}

TEST(QuvcliParametros, PerguntaDaCompetenciaRespondidaPorSim) {
  teste::BaseSemAcesso base;
  ASSERT_EQ(RodaQuvcli(base, Completo("01/2010"), kMarco2010).status, 0);
  // The 01/2010 file was never generated, so moving on asks a question. Without --sim the answer
  // is No and the run exits 1.
  auto nao =
      RodaQuvcli(base, {"parametros", "--competencia", "02/2010"}, kMarco2010);
  EXPECT_EQ(nao.status, 1);
  EXPECT_TRUE(Contem(nao.saida,
                     "Não foi gerado o arquivo da competência "
                     "01/2010.\nDeseja continuar assim mesmo ?\n"
                     "Resposta: Não"))
      << nao.saida;
  auto sim = RodaQuvcli(
      base, {"parametros", "--competencia", "02/2010", "--sim"}, kMarco2010);
  EXPECT_EQ(sim.status, 0) << sim.erro;
  EXPECT_TRUE(Contem(sim.saida, "Competência em vigor:  02/2010")) << sim.saida;
}

TEST(QuvcliParametros, CompetenciaDeHojeAceitaSemAnuncioDeVersao) {
  teste::BaseSemAcesso base;
  // A competence equal to today's month is accepted.
  auto hoje =
      RodaQuvcli(base, Completo("12/2026"), {{"QUV_HOJE", "13/12/2026"}});
  EXPECT_EQ(hoje.status, 0) << hoje.erro;
  EXPECT_TRUE(Contem(hoje.saida, "Competência em vigor:  12/2026"))
      << hoje.saida;
}

TEST(QuvcliParametros, UltimaCompetenciaDaVersaoVemDaConfiguracao) {
  teste::BaseSemAcesso base;
  auto ini = base.pasta() / "quv.ini";
  // Each std::ofstream temporary truncates the file and is flushed at the end of its statement,
  // before the next run reads it.
  std::ofstream(ini) << "[versao]\ndata_nova_versao=15/10/2011\n"
                        "ultima_competencia=201112\n";
  teste::Ambiente janeiro2012 = {{"QUV_HOJE", "09/01/2012"},
                                 {"QUV_CONFIG", ini.string()}};
  // 01/2012 is past the configured last competence 201112, so the run is refused with exit 1.
  auto vencida = RodaQuvcli(base, Completo("01/2012"), janeiro2012);
  EXPECT_EQ(vencida.status, 1);
  EXPECT_TRUE(Contem(vencida.erro, "desatualizada")) << vencida.erro;

  // Raising the limit to 201212 lets the same command pass.
  std::ofstream(ini) << "[versao]\ndata_nova_versao=15/10/2011\n"
                        "ultima_competencia=201212\n";
  auto aceita = RodaQuvcli(base, Completo("01/2012"), janeiro2012);
  EXPECT_EQ(aceita.status, 0) << aceita.erro;
}

TEST(QuvcliParametros, UsoErrado) {
  teste::BaseSemAcesso base;
  // Every case ends with exit 3 and some text on stderr. On an empty folder a lone --salario is
  // incomplete, because the required options are missing.
  const std::vector<std::vector<std::string>> errados = {
      {"parametros", "--salario", "510"},
      {"parametros", "--tipo", "3"},
      {"parametros", "--uf", "S1"},
      {"parametros", "--nada", "1"},
      {"parametros", "extra"},
  };
  for (const auto& args : errados) {
    auto r = RodaQuvcli(base, args, kMarco2010);
    EXPECT_EQ(r.status, 3) << args[1];
    EXPECT_FALSE(r.erro.empty());
  }
  auto falta = RodaQuvcli(base, {"parametros", "--salario", "510"}, kMarco2010);
  EXPECT_TRUE(Contem(falta.erro, "--competencia, --identificador"))
      << falta.erro;
  // The help run gets no fixed date, since no date rule applies to it.
  auto ajuda = RodaQuvcli(base, {"parametros", "--help"});
  EXPECT_TRUE(Contem(ajuda.saida, "Uso: quvcli parametros"));
}

}  // namespace
}  // namespace quv
