#include "declaration/unificacao/leituras_antecipadas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/banco_teste.h"

namespace quv {
namespace {

// Files of a few lines each, every one different; the third is missing and
// the fifth empty, so that refusals are read ahead too.
std::vector<std::string> EscreveArquivos(const teste::BaseTemporaria& base) {
  std::vector<std::string> caminhos;
  for (int i = 0; i < 12; ++i) {
    const auto caminho = base.pasta() / ("F" + std::to_string(i) + ".M03");
    caminhos.push_back(caminho.string());
    if (i == 2) continue;
    std::ofstream arquivo(caminho, std::ios::binary);
    if (i == 4) continue;
    for (int linha = 0; linha <= i; ++linha)
      arquivo << "C" << i << '-' << linha << std::string(200, 'x') << "\r\n";
  }
  return caminhos;
}

void EsperaIgual(const ArquivoLido& entregue, const std::string& caminho) {
  const ArquivoLido agora = LeArquivoLido(caminho);
  EXPECT_EQ(entregue.caminho, caminho);
  EXPECT_EQ(entregue.situacao, agora.situacao) << caminho;
  EXPECT_EQ(entregue.mensagem, agora.mensagem) << caminho;
  EXPECT_EQ(entregue.tamanho, agora.tamanho) << caminho;
  EXPECT_EQ(entregue.linhas.Textos(), agora.linhas.Textos()) << caminho;
}

TEST(LeiturasAntecipadas, EntregaCadaArquivoComoLidoNaHora) {
  teste::BaseTemporaria base;
  const std::vector<std::string> caminhos = EscreveArquivos(base);
  LeiturasAntecipadas leituras(caminhos);
  for (const std::string& caminho : caminhos)
    EsperaIgual(leituras.Entrega(caminho), caminho);
}

TEST(LeiturasAntecipadas, OutroCaminhoLidoNaHoraEOsSeguintesTambem) {
  teste::BaseTemporaria base;
  const std::vector<std::string> caminhos = EscreveArquivos(base);
  LeiturasAntecipadas leituras(caminhos);
  EsperaIgual(leituras.Entrega(caminhos[0]), caminhos[0]);
  // A choice that is not the one known: that file, and every later one as
  // asked, whatever was read ahead.
  EsperaIgual(leituras.Entrega(caminhos[7]), caminhos[7]);
  for (std::size_t i = 1; i < caminhos.size(); ++i)
    EsperaIgual(leituras.Entrega(caminhos[i]), caminhos[i]);
}

TEST(LeiturasAntecipadas, DesfeitaEnquantoLeAdiante) {
  teste::BaseTemporaria base;
  const std::vector<std::string> caminhos = EscreveArquivos(base);
  for (std::size_t entregues = 0; entregues < 3; ++entregues) {
    LeiturasAntecipadas leituras(caminhos);
    for (std::size_t i = 0; i < entregues; ++i)
      EsperaIgual(leituras.Entrega(caminhos[i]), caminhos[i]);
  }
}

}  // namespace
}  // namespace quv
