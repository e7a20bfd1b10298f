/*
 * Tests quvcli gerar on the month MesCadastrado registers. It generates the DOVRA file, saves it
 * and checks its record Z, then analyses the saved file again. It also checks the question about
 * pending corrections and the usage errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/mes_cadastrado_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using Argumentos = std::vector<std::string>;

using QuvcliGerar = teste::MesCadastrado;

TEST_F(QuvcliGerar, ArquivoGeradoGravadoEAnalisadoDeNovo) {
  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  auto r = Roda({"gerar", "dovra", "--gravar", pasta.string(), "--json",
                 "--cpf-responsavel", "52998224725"});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  EXPECT_TRUE(Contem(r.saida, "{\"arquivo\":null,\"origem\":\"gerador\","))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"situacao\":\"correto\"")) << r.saida;
  // The name the saved file is expected to take for this month.
  fs::path salvo = pasta / "DVRA2010.M03";
  ASSERT_TRUE(fs::exists(salvo)) << r.saida;

  // Record Z carries the generator's origin flag.
  std::ifstream arquivo(salvo, std::ios::binary);
  std::string linha, ultima;
  while (std::getline(arquivo, linha)) ultima = linha;
  // Record Z must be at least 232 characters long, so that index 231 (the 232nd character) can be
  // read.
  ASSERT_GE(ultima.size(), 232u);
  EXPECT_EQ(ultima[0], 'Z');
  EXPECT_EQ(ultima[231], '2');

  auto analise = Roda({"analisar", salvo.string()});
  EXPECT_EQ(analise.status, 0) << analise.saida << analise.erro;
  EXPECT_TRUE(Contem(analise.saida, "Total de movimentos: 1")) << analise.saida;
}

TEST_F(QuvcliGerar, AcertosPedemResposta) {
  // One row in QUVCADACERTO makes a correction pending, so generating DOVRA must be told whether
  // to append it.
  base.banco().Executa(
      "INSERT INTO QUVCADACERTO (NUMREG, COMPETENCIA, COMPTDECL, "
      "TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, Cbo2000) VALUES (1, "
      "200912, 201003, '1', '11222333000181', '1', '411005')");
  struct Caso {
    Argumentos argumentos;
    int status;
    std::string trecho;  // of standard error, or of standard output
  };
  // Without an answer the command stops with 2 and names the option to use. An answer other than
  // sim or nao is usage (3), and nao generates. An unknown file kind, or an acerto run with an
  // explicit --competencia, is usage too.
  const Caso casos[] = {
      {{"gerar", "dovra"}, 2, "--anexar-acertos sim"},
      {{"gerar", "dovra", "--anexar-acertos", "talvez"}, 3, "sim ou nao"},
      {{"gerar", "dovra", "--anexar-acertos", "nao"}, 0, "Origem: gerador"},
      {{"gerar", "xml"}, 3, "dovra|acerto"},
      {{"gerar", "acerto", "--competencia", "032010"}, 3, "quvcli parametros"},
  };
  for (const Caso& caso : casos) {
    auto r = Roda(caso.argumentos);
    EXPECT_EQ(r.status, caso.status) << r.saida << r.erro;
    EXPECT_TRUE(Contem(r.saida + r.erro, caso.trecho)) << r.saida << r.erro;
  }
}

}  // namespace
}  // namespace quv
