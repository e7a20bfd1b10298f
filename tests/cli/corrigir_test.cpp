#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::BaseSemAcesso;
using teste::BaseTemporaria;
using teste::RodaQuvcli;
using teste::SaidaCli;

const std::string kErroCbo =
    std::string(QUV_FIXTURES) + "/consulta/erro_cbo.M03";

std::string LeBytes(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// The third line of a saved file: the record C.
std::string RegistroC(const fs::path& arquivo) {
  std::istringstream linhas(LeBytes(arquivo));
  std::string linha;
  for (int i = 0; i < 3; ++i) std::getline(linhas, linha);
  return linha;
}

bool Contem(const std::string& texto, const std::string& trecho) {
  return texto.find(trecho) != std::string::npos;
}

// quvcli on the fixtures' day, competência and minimum wage.
SaidaCli Roda(const BaseTemporaria& base, std::vector<std::string> args) {
  for (const char* fixo : {"--competencia", "032011", "--salario", "545,00"})
    args.push_back(fixo);
  return RodaQuvcli(base, args, {{"QUV_HOJE", "15/04/2011"}});
}

// The CBO outside the table is typed anew and the file comes out correct
// and saved. The dismissal day, named before the movement type that opens
// it, is typed after it as in the window's tab order.
TEST(QuvcliCorrigir, CorrigeOErroEGravaOArquivoCorreto) {
  BaseSemAcesso base;
  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  const std::string original = LeBytes(kErroCbo);
  ASSERT_EQ(Roda(base, {"analisar", kErroCbo}).status, 1);

  SaidaCli r = Roda(base, {"corrigir", kErroCbo, "--campo", "3:cbo=521110",
                           "--gravar", pasta.string(), "--json"});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  EXPECT_TRUE(Contem(
      r.saida, "{\"arquivo\":\"" + kErroCbo + "\",\"situacao\":\"correto\""))
      << r.saida;
  const fs::path salvo = pasta / "DVRA2011.M03";
  ASSERT_TRUE(fs::exists(salvo));
  EXPECT_EQ(RegistroC(salvo).substr(130, 6), "521110");
  EXPECT_EQ(LeBytes(kErroCbo), original);
  EXPECT_EQ(Roda(base, {"analisar", salvo.string()}).status, 0);

  r = Roda(base, {"corrigir", kErroCbo, "--campo", "3:dia-do-deslig=10",
                  "--campo", "3:tipo-de-movimento=31", "--campo",
                  "3:cbo=521110", "--gravar", pasta.string(), "--substituir"});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  const std::string movimento = RegistroC(salvo);
  EXPECT_EQ(movimento.substr(65, 4), "3110");
  EXPECT_EQ(movimento.substr(130, 6), "521110");
}

// A value the rule refuses shows the rule's number and message and ends
// with 1; a field, record or value the command cannot take is bad usage.
// Either way nothing is analysed or saved.
TEST(QuvcliCorrigir, RecusasNaoAnalisamNada) {
  BaseSemAcesso base;
  fs::path pasta = base.pasta() / "destino";
  fs::create_directory(pasta);
  struct Caso {
    std::vector<std::string> campos;
    int status;
    std::string erro;
  };
  const Caso casos[] = {
      {{"3:cbo=999998"}, 1, "082 - CBO inexistente"},
      {{"1:cep=1", "3:cbo=521110"}, 1, "035 - "},
      {{"3:salario=1000000"},
       1,
       "Este valor não pode ser maior que R$ 999.999,99."},
      {{"3:xyz=1"}, 3, "o registro não tem o campo xyz"},
      {{"2:nome=JOSE DA SILVA"}, 3, "o registro não tem o campo nome"},
      {{"9:cbo=521110"}, 3, "Seqüência informada maior"},
      {{"3:dia-do-deslig=10"}, 3, "não pode ser alterado neste registro"},
      {{"3:cbo=abc"}, 3, "aceita até 6 dígitos"},
      {{"3cbo"}, 3, "SEQ:CAMPO=VALOR"},
      {{}, 3, "Informe ao menos uma correção"},
  };
  for (const Caso& caso : casos) {
    std::vector<std::string> args = {"corrigir", kErroCbo, "--gravar",
                                     pasta.string()};
    for (const std::string& campo : caso.campos) {
      args.push_back("--campo");
      args.push_back(campo);
    }
    SaidaCli r = Roda(base, args);
    EXPECT_EQ(r.status, caso.status) << caso.erro << ": " << r.erro;
    EXPECT_TRUE(Contem(r.erro, caso.erro)) << r.erro;
    EXPECT_EQ(r.saida, "");
    EXPECT_TRUE(fs::is_empty(pasta));
  }
}

}  // namespace
}  // namespace quv
