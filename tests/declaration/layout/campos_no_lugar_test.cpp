#include "declaration/layout/campos_no_lugar.h"

#include <gtest/gtest.h>

#include <string>

namespace quv {
namespace {

// Every byte value, at places inside and at the edges of the blocks read
// together and past the 256 positions kept, is marked as a blank exactly
// when trimming would remove it.
TEST(CamposNoLugar, BrancosDaLinhaComoOsCaracteres) {
  for (std::size_t posicao : {0, 1, 15, 16, 100, 239, 250, 255, 256, 299}) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string linha(300, 'A');
      linha[posicao] = static_cast<char>(byte);
      PosicoesDaLinha so;
      so.Marca(std::min<std::size_t>(posicao, PosicoesDaLinha::kMaximo - 1));
      const bool esperado = posicao < PosicoesDaLinha::kMaximo &&
                            EhBrancoOuControle(static_cast<char>(byte));
      EXPECT_EQ(BrancosDaLinha(linha).Cruza(so), esperado)
          << "byte " << byte << " na posição " << posicao;
    }
  }
}

}  // namespace
}  // namespace quv
