#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

using teste::BaseTemporaria;
using teste::RodaQuvcli;

std::string Fixture(const std::string& nome) {
  return std::string(QUV_FIXTURES) + "/" + nome;
}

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
  };
  for (const auto& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos);
    EXPECT_EQ(r.status, 3) << caso.erro;
    EXPECT_NE(r.erro.find(caso.erro), std::string::npos) << r.erro;
    EXPECT_EQ(r.saida, "");
  }
}

}  // namespace
}  // namespace quv
