#include "declaration/analise/gravacao_arquivo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/arquivos.h"
#include "data/paradox_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

std::string Le(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

// Saving never depends on which temporary names are taken: a hundred stale
// names of every earlier scheme beside the file, and a hundred and one saves
// in a row, all work and leave nothing of their own behind.
TEST(GravaLinhas, GravacoesSeguidasNaoEsgotamNomesNemDeixamRestos) {
  teste::PastaTeste pasta;
  const fs::path dados = pasta.caminho() / "dados";
  const fs::path destino = pasta.caminho() / "destino";
  fs::create_directories(dados);
  fs::create_directories(destino);
  for (int n = 0; n < 100; ++n)
    std::ofstream(destino / (".M032011.DVRA." + std::to_string(n) + ".tmp"));
  const std::string arquivo = (destino / "M032011.DVRA").string();
  for (int n = 1; n <= 101; ++n)
    ASSERT_TRUE(GravaLinhas(
        arquivo, LinhasArquivo({"A" + std::to_string(n), "Z"}), dados.string()))
        << n;
  EXPECT_EQ(Le(arquivo), "A101\r\nZ\r\n");
  EXPECT_EQ(ListaArquivos((destino / "*").string()).size(), 101u);
  EXPECT_TRUE(ListaArquivos((destino / "*quvtmp*").string()).empty());
  EXPECT_TRUE(fs::is_empty(dados));
}

TEST(GravaLinhas, FalhaNaoDeixaArquivoPelaMetade) {
  teste::PastaTeste pasta;
  const fs::path ocupado = pasta.caminho() / "M032011.DVRA";
  fs::create_directory(ocupado);
  EXPECT_FALSE(GravaLinhas(ocupado.string(), LinhasArquivo({"A", "Z"}),
                           pasta.caminho().string()));
  EXPECT_FALSE(GravaLinhas((pasta.caminho() / "falta" / "X.DVRA").string(),
                           LinhasArquivo({"A"}), pasta.caminho().string()));
  std::vector<fs::path> restos;
  for (const auto& entrada : fs::directory_iterator(pasta.caminho()))
    restos.push_back(entrada.path());
  EXPECT_EQ(restos, std::vector<fs::path>{ocupado});
  EXPECT_TRUE(fs::is_empty(ocupado));
}

}  // namespace
}  // namespace quv
