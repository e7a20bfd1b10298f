#include <gtest/gtest.h>

#include <filesystem>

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

// One DOVRA file of March 2010 generated from the registers, and a copy of
// it under another name, as two branches would send the same month.
class QuvcliUnificar : public ::testing::Test {
 protected:
  QuvcliUnificar() {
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
           "11222333000181",
           "--razao-social",
           "Padaria Sao Joao",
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
           "1:11222333000181",
           "--pis",
           teste::PISValido("1204567890"),
           "--nome",
           "Jose da Silva",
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
    fs::path pasta = base.pasta() / "gerados";
    fs::create_directory(pasta);
    Exige({"gerar", "dovra", "--gravar", pasta.string(), "--cpf-responsavel",
           "52998224725"});
    primeiro = (pasta / "DVRA2010.M03").string();
    segundo = (pasta / "FILIAL.M03").string();
    fs::copy_file(primeiro, segundo);
  }

  teste::SaidaCli Roda(const Argumentos& argumentos) {
    return RodaQuvcli(base, argumentos, kHoje);
  }
  void Exige(const Argumentos& argumentos) {
    auto r = Roda(argumentos);
    ASSERT_EQ(r.status, 0) << argumentos[0] << ": " << r.saida << r.erro;
  }

  teste::BaseTemporaria base;
  std::string primeiro;
  std::string segundo;
};

TEST_F(QuvcliUnificar, MesmoMesEmDoisArquivosViraUmSo) {
  auto r = Roda({"unificar", primeiro, segundo, "--json", "--cpf-responsavel",
                 "52998224725"});
  EXPECT_EQ(r.status, 0) << r.saida << r.erro;
  EXPECT_TRUE(Contem(r.saida, "{\"arquivo\":null,\"origem\":\"unificacao\","))
      << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"situacao\":\"correto\"")) << r.saida;
}

TEST_F(QuvcliUnificar, UsoIncorreto) {
  const Argumentos casos[] = {
      {"unificar", primeiro},
      {"unificar", primeiro, (base.pasta() / "falta.M03").string()},
  };
  for (const Argumentos& caso : casos) {
    auto r = Roda(caso);
    EXPECT_EQ(r.status, 3) << r.saida << r.erro;
    EXPECT_FALSE(r.erro.empty());
  }
}

}  // namespace
}  // namespace quv
