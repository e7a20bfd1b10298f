/*
 * Runs the quvcli "consultar" command on fixtures and checks the decoded records in JSON and text,
 * the identifier and PIS/PASEP searches, and the usage errors. A successful query exits with 0, a
 * search that finds nothing with 1, and bad usage or an unreadable file with 3, writing nothing on
 * standard output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

using teste::BaseTemporaria;
using teste::RodaQuvcli;

// Here fixture paths start at the QUV_FIXTURES root, so the analysis fixtures are named with their
// "analise/" folder.
std::string Fixture(const std::string& nome) {
  return std::string(QUV_FIXTURES) + "/" + nome;
}

// Counts overlapping matches, because each search restarts one position after the last match: "aa"
// is found 3 times in "aaaa".
std::size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
  std::size_t n = 0;
  for (auto p = texto.find(trecho); p != std::string::npos;
       p = texto.find(trecho, p + 1))
    ++n;
  return n;
}

// The records as the viewer shows them: the final Z left out, a movement
// without record B before it "NÃO INFORMADO", a CBO outside the table kept
// beside "ERRO".
TEST(QuvcliConsultar, RegistrosDecodificadosEmJson) {
  BaseTemporaria base;
  auto r =
      RodaQuvcli(base, {"consultar", Fixture("consulta/sem_b.M03"), "--json"});
  ASSERT_EQ(r.status, 0) << r.erro;
  // Exactly two records appear, so the final Z is not among them.
  EXPECT_EQ(Ocorrencias(r.saida, "\"tipo\":"), 2u) << r.saida;
  EXPECT_NE(r.saida.find("\"tipoArquivo\":\"DOVRA\",\"competencia\":"
                         "\"03/2011\""),
            std::string::npos);
  EXPECT_NE(r.saida.find("\"razaoSocialEstabelecimento\":\"NÃO INFORMADO\""),
            std::string::npos);
  EXPECT_NE(r.saida.find("{\"campo\":\"cbo\",\"legenda\":\"CBO:\",\"valor\":"
                         "\"999999\",\"descricao\":\"ERRO\"}"),
            std::string::npos);
  EXPECT_NE(r.saida.find("{\"campo\":\"salario\",\"legenda\":\"Salário "
                         "Mensal:\",\"valor\":\"1.500,00\"}"),
            std::string::npos);
}

// A file of 150 characters is shown at 240: the CNAE of record B has seven
// digits.
TEST(QuvcliConsultar, UmRegistroDeArquivoAntigo) {
  BaseTemporaria base;
  auto r = RodaQuvcli(base, {"consultar", Fixture("analise/correto_antigo.M03"),
                             "--registro", "2"});
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida.find("Registro A"), std::string::npos);
  EXPECT_NE(r.saida.find("Registro B - Estabelecimento - Sequência 00002\n"),
            std::string::npos)
      << r.saida;
  EXPECT_NE(r.saida.find("  CNAE: 4711302 - "), std::string::npos);
}

// The searches of "Localiza Registro", each record found from the start of
// the file: the identifier in records A, B and C, the PIS/PASEP in C.
TEST(QuvcliConsultar, BuscaPorIdentificadorEPIS) {
  BaseTemporaria base;
  const std::string arquivo = Fixture("analise/correto_atual.M03");
  struct Caso {
    std::vector<std::string> opcoes;
    int status;
    std::vector<std::string> sequencias;
    std::string mensagem;  // on standard output, or standard error with --json
  } casos[] = {
      {{"--identificador", "11.222.333/0001-81"},
       0,
       {"00001", "00002", "00003"},
       ""},
      {{"--identificador", "11222333000181", "--tipo", "1", "--json"},
       0,
       {"00001", "00002", "00003"},
       ""},
      {{"--pis", "120.00000.01-2", "--json"}, 0, {"00003"}, ""},
      {{"--pis", "12000000020"}, 1, {}, "PIS/PASEP não encontrado.\n"},
      {{"--identificador", "34.567.890/0001-30", "--json"},
       1,
       {},
       "Identificador não encontrado.\n"},
  };
  for (const Caso& caso : casos) {
    std::vector<std::string> argumentos = {"consultar", arquivo};
    argumentos.insert(argumentos.end(), caso.opcoes.begin(), caso.opcoes.end());
    auto r = RodaQuvcli(base, argumentos);
    // The JSON cases put --json last, so only the last option decides where the message is read.
    const bool json = caso.opcoes.back() == "--json";
    EXPECT_EQ(r.status, caso.status) << caso.opcoes[1] << r.erro;
    // With --json a "not found" message goes to standard error; otherwise it opens standard
    // output, and its prefix is compared.
    EXPECT_EQ(json ? r.erro : r.saida.substr(0, caso.mensagem.size()),
              caso.mensagem)
        << caso.opcoes[1];
    const std::string marca = json ? "\"sequencia\":\"" : "Sequência ";
    std::vector<std::string> sequencias;
    // Takes the five characters after each marker, in the order of output, so both which records
    // are found and their order are checked.
    for (auto p = r.saida.find(marca); p != std::string::npos;
         p = r.saida.find(marca, p + 1))
      sequencias.push_back(r.saida.substr(p + marca.size(), 5));
    EXPECT_EQ(sequencias, caso.sequencias) << caso.opcoes[1];
  }
}

TEST(QuvcliConsultar, UsoErradoOuArquivoIlegivel) {
  BaseTemporaria base;
  struct Caso {
    std::vector<std::string> argumentos;
    std::string erro;
  };
  const Caso casos[] = {
      {{"consultar"}, "Informe um arquivo"},
      {{"consultar", Fixture("analise/vazio.M03")}, "Arquivo vazio."},
      {{"consultar", Fixture("analise/nao-existe.M03")},
       "Erro de leitura no disco."},
      {{"consultar", Fixture("analise/correto_atual.M03"), "--registro", "9"},
       "Registro não encontrado"},
      {{"consultar", Fixture("analise/correto_atual.M03"), "--gravar"},
       "Opção desconhecida"},
      {{"consultar", Fixture("analise/correto_atual.M03"), "--identificador",
        "11222333000100"},
       "Identificador inválido. Confira --identificador."},
      {{"consultar", Fixture("analise/correto_atual.M03"), "--pis",
        "12000000013"},
       "PIS/PASEP inválido. Confira --pis."},
      {{"consultar", Fixture("analise/correto_atual.M03"), "--pis", "1",
        "--registro", "1"},
       "Informe uma só busca"},
      {{"consultar", Fixture("analise/correto_atual.M03"), "--pis", "1",
        "--tipo", "2"},
       "A opção --tipo acompanha --identificador."},
  };
  // Each bad call must exit with 3, name the problem on standard error and leave standard output
  // empty.
  for (const auto& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos);
    EXPECT_EQ(r.status, 3) << caso.erro;
    EXPECT_NE(r.erro.find(caso.erro), std::string::npos) << r.erro;
    EXPECT_EQ(r.saida, "");
  }
}

}  // namespace
}  // namespace quv
