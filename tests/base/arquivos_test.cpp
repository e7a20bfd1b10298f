/*
 * Tests the file helpers on a fresh folder per test: wildcard listing and deletion, the platform
 * queries, and the destination chooser that asks before reusing a folder already holding the file.
 */
#include "base/arquivos.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "interacao_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test.
class PastaTemporaria : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep the folder apart from parallel runs and other tests;
    // remove_all clears what an interrupted run left.
    pasta =
        fs::temp_directory_path() /
        ("quv_arquivos_" + std::to_string(::getpid()) + "_" + teste->name());
    fs::remove_all(pasta);
    fs::create_directories(pasta);
  }
  void TearDown() override { fs::remove_all(pasta); }

  // Writes a one-byte file.
  void Cria(const std::string& nome) { std::ofstream(pasta / nome) << "x"; }
  std::string Mascara(const std::string& padrao) const {
    return (pasta / padrao).string();
  }

  fs::path pasta;
};

using Arquivos = PastaTemporaria;

TEST_F(Arquivos, ListaArquivosPorMascara) {
  for (const char* nome : {"QUVMOV.DB", "quvest.db", ".oculto.DB", "QUVMOV.PX",
                           "TAB.XG0", "TAB.YG01", "semext", "b.DBX"})
    Cria(nome);
  // A folder whose name matches the masks, which no listing may return.
  fs::create_directory(pasta / "PASTA.DB");
  struct Caso {
    const char* mascara;
    std::vector<std::string> nomes;
  } casos[] = {
      {"*.DB", {".oculto.DB", "QUVMOV.DB", "quvest.db"}},
      {"*.db", {".oculto.DB", "QUVMOV.DB", "quvest.db"}},
      {"*.?G?", {"TAB.XG0"}},
      {"QUVMOV.*", {"QUVMOV.DB", "QUVMOV.PX"}},
      {"semext", {"semext"}},
      {"*",
       {".oculto.DB", "QUVMOV.DB", "QUVMOV.PX", "TAB.XG0", "TAB.YG01", "b.DBX",
        "quvest.db", "semext"}},
      {"*.zip", {}},
  };
  // Matching ignores case, includes names with a leading dot, needs the whole name to match (b.DBX
  // is not *.DB and TAB.YG01 is not *.?G?), and sorts by byte value, capitals first.
  for (const auto& caso : casos)
    EXPECT_EQ(ListaArquivos(Mascara(caso.mascara)), caso.nomes) << caso.mascara;
  EXPECT_TRUE(ListaArquivos(Mascara("naoexiste/*")).empty());
}

TEST_F(Arquivos, ApagaArquivosPoupaPastasENomesComPonto) {
  for (const char* nome : {"A.DB", "b.db", ".oculto.DB", "C.PX"}) Cria(nome);
  fs::create_directory(pasta / "PASTA.DB");
  // Deletes A.DB and b.db, but spares .oculto.DB and the folder.
  EXPECT_TRUE(ApagaArquivos(Mascara("*.DB")));
  EXPECT_EQ(ListaArquivos(Mascara("*")),
            (std::vector<std::string>{".oculto.DB", "C.PX"}));
  EXPECT_TRUE(fs::is_directory(pasta / "PASTA.DB"));
  // False when no file matches or the folder does not exist.
  EXPECT_FALSE(ApagaArquivos(Mascara("*.DB.zip")));
  EXPECT_FALSE(ApagaArquivos(Mascara("naoexiste/*.DB")));
}

TEST(ArquivosPlataforma, DiscoPresenteEPastaDoPrograma) {
  // Drive letter A is expected absent; the program folder must end with '/'.
  EXPECT_FALSE(DiscoPresente('A'));
  std::string programa = PastaDoPrograma();
  ASSERT_FALSE(programa.empty());
  EXPECT_EQ(programa.back(), '/');
  EXPECT_TRUE(fs::is_directory(programa));
}

const char* const kPergunta =
    "Pergunta:Arquivo já existe.\rDeseja substituir ?"_cp;

TEST_F(Arquivos, SelecionaDestinoPerguntaSeOArquivoExiste) {
  fs::create_directory(pasta / "outra");
  Cria("backup.quv");
  const std::string comArquivo = pasta.string() + "/";
  const std::string semArquivo = (pasta / "outra").string() + "/";

  teste::InteracaoTeste interacao;
  interacao.pastas = {comArquivo, semArquivo};
  // The first folder chosen holds backup.quv and the answer is no, so the chooser opens again and
  // the second folder is kept.
  interacao.respostas = {false};
  std::string escolhida;
  EXPECT_TRUE(
      SelecionaDestino("T", "/ini/", "backup.quv", escolhida, interacao));
  EXPECT_EQ(escolhida, semArquivo);
  EXPECT_EQ(interacao.chamadas,
            (std::vector<std::string>{"Seleciona:T|/ini/", kPergunta,
                                      "Seleciona:T|/ini/"}));

  // A fresh InteracaoTeste resets the recorded calls; answering yes keeps the folder that holds
  // the file.
  interacao = teste::InteracaoTeste();
  interacao.pastas = {comArquivo};
  interacao.respostas = {true};
  EXPECT_TRUE(
      SelecionaDestino("T", "/ini/", "backup.quv", escolhida, interacao));
  EXPECT_EQ(escolhida, comArquivo);
}

TEST_F(Arquivos, SelecionaDestinoCanceladoEPadroes) {
  teste::InteracaoTeste interacao;
  interacao.pastas = {pasta.string() + "/", ""};
  interacao.respostas = {false};
  Cria("backup.quv");
  std::string escolhida = "antes";
  // An empty title and start folder fall back to the default title and the program folder; after a
  // "no", an empty second choice cancels and clears escolhida.
  EXPECT_FALSE(SelecionaDestino("", "", "backup.quv", escolhida, interacao));
  EXPECT_EQ(escolhida, "");
  const std::string padrao =
      "Seleciona:Selecione o Diretório|"_cp + PastaDoPrograma();
  EXPECT_EQ(interacao.chamadas,
            (std::vector<std::string>{padrao, kPergunta, padrao}));
}

}  // namespace
}  // namespace quv
