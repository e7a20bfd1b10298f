#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/quvcli_teste.h"
#include "registers/cadastro_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::RodaQuvcli;
using Argumentos = std::vector<std::string>;

const teste::Ambiente kHoje = {{"QUV_HOJE", "10/03/2010"}};

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

// A database filled through quvcli: the declarant, one establishment and
// one admission of March 2010.
class QuvcliGerar : public ::testing::Test {
 protected:
  QuvcliGerar() {
    Exige({"parametros",
           "--competencia",
           "03/2010",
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
    Exige({"estabelecimento",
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
           "SP",
           "--cnae",
           "4711302",
           "--porte",
           "1",
           "--primeiro-dia",
           "4"});
    Exige({"movimento",
           "incluir",
           "--estabelecimento",
           "1:11.222.333/0001-81",
           "--pis",
           teste::PISValido("1204567890"),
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
           "nao"});
  }

  teste::SaidaCli Roda(const Argumentos& argumentos) {
    return RodaQuvcli(base, argumentos, kHoje);
  }
  void Exige(const Argumentos& argumentos) {
    auto r = Roda(argumentos);
    ASSERT_EQ(r.status, 0) << argumentos[0] << ": " << r.saida << r.erro;
  }

  teste::BaseTemporaria base;
};

TEST_F(QuvcliGerar, ArquivoGeradoGravadoEAnalisadoDeNovo) {
  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  auto r = Roda({"gerar", "dovra", "--gravar", pasta.string(), "--json",
                 "--cpf-responsavel", "52998224725"});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  EXPECT_TRUE(Contem(r.saida, "{\"arquivo\":null,\"origem\":\"gerador\","))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"situacao\":\"correto\"")) << r.saida;
  fs::path salvo = pasta / "DVRA2010.M03";
  ASSERT_TRUE(fs::exists(salvo)) << r.saida;

  // Record Z carries the generator's origin flag.
  std::ifstream arquivo(salvo, std::ios::binary);
  std::string linha, ultima;
  while (std::getline(arquivo, linha)) ultima = linha;
  ASSERT_GE(ultima.size(), 232u);
  EXPECT_EQ(ultima[0], 'Z');
  EXPECT_EQ(ultima[231], '2');

  auto analise = Roda({"analisar", salvo.string()});
  EXPECT_EQ(analise.status, 0) << analise.saida << analise.erro;
  EXPECT_TRUE(Contem(analise.saida, "Total de movimentos: 1")) << analise.saida;
}

TEST_F(QuvcliGerar, AcertosPedemResposta) {
  base.banco().Executa(
      "INSERT INTO QUVCADACERTO (NUMREG, COMPETENCIA, COMPTDECL, "
      "TIPOIDENTIFICADOR, IDENTIFICADOR, PISPASEP, Cbo2000) VALUES (1, "
      "200912, 201003, '1', '11222333000181', '1', '411005')");
  struct Caso {
    Argumentos argumentos;
    int status;
    std::string trecho;  // of standard error, or of standard output
  };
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
