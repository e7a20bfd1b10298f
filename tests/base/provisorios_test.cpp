/*
 * Tests the temporary folder (PastaProvisoria) and temporary file (ArquivoProvisorio) used for
 * saving. A file is written beside its destination and replaces it only on Confirma, and
 * destruction removes whatever was not confirmed. LimpaProvisorios removes what a killed run left
 * behind. Each test works under its own root holding a data folder, where the temporary folder is
 * registered, and a destination folder.
 */
#include "base/provisorios.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

namespace quv {
namespace {

namespace fs = std::filesystem;

class Provisorios : public ::testing::Test {
 protected:
  // The root name joins the process id and the test name, so concurrent runs and different tests
  // never share a folder; leftovers of an earlier run are removed before the folders are created.
  void SetUp() override {
    const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    raiz =
        fs::temp_directory_path() /
        ("quv_provisorios_" + std::to_string(::getpid()) + "_" + teste->name());
    dados = raiz / "dados";
    destino = raiz / "destino";
    fs::remove_all(raiz);
    fs::create_directories(dados);
    fs::create_directories(destino);
  }
  void TearDown() override { fs::remove_all(raiz); }

  // Only direct entries are listed, which is enough to see any stray temporary file or folder.
  static std::set<std::string> Nomes(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta))
      nomes.insert(entrada.path().filename().string());
    return nomes;
  }
  // Binary mode keeps "\r\n" byte for byte on every platform, which the confirm test compares.
  static void Escreve(const fs::path& arquivo, const std::string& texto) {
    std::ofstream(arquivo, std::ios::binary) << texto;
  }
  static std::string Le(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
  }

  fs::path raiz;
  fs::path dados;
  fs::path destino;
};

TEST_F(Provisorios, ConfirmaSubstituiODestinoSemDeixarNada) {
  Escreve(destino / "A.DVRA", "antigo");
  {
    // The registry folder must be readable and writable by its owner alone.
    PastaProvisoria registro(dados);
    EXPECT_EQ(fs::status(registro.caminho()).permissions() & fs::perms::all,
              fs::perms::owner_all);
    ArquivoProvisorio arquivo(destino / "A.DVRA", registro);
    // The temporary file lives in the destination's own folder.
    EXPECT_EQ(arquivo.caminho().parent_path(), destino);
    EXPECT_TRUE(arquivo.Escreve("novo\r\n"));
    // Before Confirma the destination still holds its old contents.
    EXPECT_EQ(Le(destino / "A.DVRA"), "antigo");
    EXPECT_TRUE(arquivo.Confirma());
  }
  // Once the scope ends, the new contents are in place, no temporary file remains beside them and
  // the registry folder has been removed from the data folder.
  EXPECT_EQ(Le(destino / "A.DVRA"), "novo\r\n");
  EXPECT_EQ(Nomes(destino), std::set<std::string>{"A.DVRA"});
  EXPECT_TRUE(fs::is_empty(dados));
}

TEST_F(Provisorios, SemConfirmarOuComFalhaNadaFica) {
  {
    // This file is written but never confirmed, so its destructor must remove it and the
    // destination is never created.
    PastaProvisoria registro(dados);
    ArquivoProvisorio arquivo(destino / "A.DVRA", registro);
    arquivo.Escreve("pela metade");
  }
  fs::create_directory(destino / "pasta");
  {
    PastaProvisoria registro(dados);
    // The destination is an existing directory, so Confirma fails and erro() reports the failure.
    ArquivoProvisorio arquivo(destino / "pasta", registro);
    arquivo.Escreve("x");
    EXPECT_FALSE(arquivo.Confirma());
    EXPECT_TRUE(arquivo.erro());
  }
  EXPECT_EQ(Nomes(destino), std::set<std::string>{"pasta"});
  EXPECT_TRUE(fs::is_empty(dados));
}

// A run killed in the middle of a save: its folder and its temporary file
// stay until the next start cleans them, leaving the user's files and the
// folders of a running program alone.
TEST_F(Provisorios, LimpezaRemoveOQueUmaExecucaoInterrompidaDeixou) {
  // The child saves one file with Confirma and leaves a second one unconfirmed, then exits without
  // running destructors.
  pid_t filho = fork();
  if (filho == 0) {
    PastaProvisoria registro(dados);
    ArquivoProvisorio arquivo(destino / "backup.quv", registro);
    arquivo.Escreve("dados pessoais");
    arquivo.Confirma();
    ArquivoProvisorio outro(destino / "M032011.DVRA", registro);
    outro.Escreve("dados pessoais");
    _exit(0);  // no destructor runs, as after a kill
  }
  int estado = 0;
  ASSERT_EQ(waitpid(filho, &estado, 0), filho);
  // After the child: its registry folder is the single entry in the data folder, and the
  // destination holds the confirmed backup.quv plus the unconfirmed temporary file.
  ASSERT_EQ(Nomes(dados).size(), 1u);
  ASSERT_EQ(Nomes(destino).size(), 2u);

  // A live registry, plus decoys near the prefix: a plain file, a folder with a shorter name, an
  // unrelated folder, and a folder whose record names a user file in the destination.
  PastaProvisoria emUso(dados);
  Escreve(emUso.caminho() / "QUVD00.DAT", "em uso");
  Escreve(dados / "quv-provisorio-abcdef", "arquivo do usuário");
  fs::create_directory(dados / "quv-provisorio-abc");
  fs::create_directory(dados / "Pessoal");
  fs::create_directory(dados / "quv-provisorio-zzzzzz");
  Escreve(dados / "quv-provisorio-zzzzzz" / "fora-aaaaaaaa",
          (destino / "notas.txt").string());
  Escreve(destino / "notas.txt", "do usuário");

  LimpaProvisorios(dados);

  // Only the dead child's folder and the folder with the record are removed. The live folder, its
  // contents, the decoys, the confirmed backup and the user file named in the record all remain,
  // and the child's unconfirmed file in the destination is gone.
  EXPECT_EQ(Nomes(dados),
            (std::set<std::string>{emUso.caminho().filename().string(),
                                   "quv-provisorio-abcdef",
                                   "quv-provisorio-abc", "Pessoal"}));
  EXPECT_EQ(Le(emUso.caminho() / "QUVD00.DAT"), "em uso");
  EXPECT_EQ(Nomes(destino), (std::set<std::string>{"backup.quv", "notas.txt"}));
  EXPECT_EQ(Le(destino / "backup.quv"), "dados pessoais");
}

}  // namespace
}  // namespace quv
