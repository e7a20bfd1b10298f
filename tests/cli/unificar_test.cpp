#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/mes_cadastrado_teste.h"
#include "declaration/layout/layout.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using Argumentos = std::vector<std::string>;

// One DOVRA file of March 2010 generated from the registers, and a copy of
// it under another name, as two branches would send the same month.
class QuvcliUnificar : public teste::MesCadastrado {
 protected:
  QuvcliUnificar() {
    fs::path pasta = base.pasta() / "gerados";
    fs::create_directory(pasta);
    Exige({"gerar", "dovra", "--gravar", pasta.string(), "--cpf-responsavel",
           "52998224725"});
    primeiro = (pasta / "DVRA2010.M03").string();
    segundo = (pasta / "FILIAL.M03").string();
    fs::copy_file(primeiro, segundo);
  }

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
  // Each file read, with what it declared.
  EXPECT_TRUE(Contem(r.saida, "FILIAL.M03\",\"linhas\":")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "\"estabelecimentos\":1,\"movimentos\":1}]"))
      << r.saida;
}

// Corrections of an establishment no file declares and the register does
// not hold: nothing is analysed and the establishment is listed.
TEST_F(QuvcliUnificar, AcertosDeEstabelecimentoNaoCadastrado) {
  std::ifstream fixture(std::string(QUV_FIXTURES) + "/analise/segunda_x.M03",
                        std::ios::binary);
  std::string conteudo((std::istreambuf_iterator<char>(fixture)), {});
  for (std::size_t p = conteudo.find("11222333000181"); p != std::string::npos;
       p = conteudo.find("11222333000181", p))
    conteudo.replace(p, 14, "34567890000130");
  const std::string acertos = (base.pasta() / "ACERTOS.M03").string();
  std::ofstream(acertos, std::ios::binary) << conteudo;

  auto r =
      Roda({"unificar", acertos, acertos, "--competencia", "032011", "--json"});
  EXPECT_EQ(r.status, 1) << r.saida << r.erro;
  EXPECT_TRUE(Contem(r.saida, "\"situacao\":\"interrompido\"")) << r.saida;
  EXPECT_TRUE(Contem(r.saida, "34.567.890/0001-30")) << r.saida;
}

// The establishment both files declare takes the first-day number given
// for it, and the unified file saved analyses clean again.
TEST_F(QuvcliUnificar, PrimeiroDiaInformado) {
  fs::path pasta = base.pasta() / "unificado";
  fs::create_directory(pasta);
  auto r = Roda({"unificar", primeiro, segundo, "--primeiro-dia",
                 "1:11.222.333/0001-81=7", "--gravar", pasta.string(),
                 "--cpf-responsavel", "52998224725"});
  ASSERT_EQ(r.status, 0) << r.saida << r.erro;
  std::ifstream gravado(pasta / "DVRA2010.M03", std::ios::binary);
  std::string registroA, registroB;
  std::getline(gravado, registroA);
  std::getline(gravado, registroB);
  EXPECT_EQ(LeRegistroB(registroB, kTamanhoAtual).estoqueInicial, "00007");
  // The saved file is a correct declaration of its own.
  auto analise = Roda({"analisar", (pasta / "DVRA2010.M03").string()});
  EXPECT_EQ(analise.status, 0) << analise.saida << analise.erro;
}

TEST_F(QuvcliUnificar, UsoIncorreto) {
  const Argumentos casos[] = {
      {"unificar", primeiro},
      {"unificar", primeiro, (base.pasta() / "falta.M03").string()},
      {"unificar", primeiro, segundo, "--primeiro-dia", "3:11222333000181=1"},
      {"unificar", primeiro, segundo, "--primeiro-dia", "1:11A22333000181=1"},
      {"unificar", primeiro, segundo, "--primeiro-dia",
       "1:11222333000181=123456"},
      {"unificar", primeiro, segundo, "--primeiro-dia", "1:11222333000181"},
  };
  for (const Argumentos& caso : casos) {
    auto r = Roda(caso);
    EXPECT_EQ(r.status, 3) << r.saida << r.erro;
    EXPECT_FALSE(r.erro.empty());
  }
}

}  // namespace
}  // namespace quv
