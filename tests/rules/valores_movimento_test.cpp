#include "rules/valores_movimento.h"

#include <gtest/gtest.h>

#include <string>

namespace quv {
namespace {

// A number is read as its form says, whatever its width: eight digits by
// the word, the rest byte by byte.
TEST(ValoresMovimento, LeNumeroComoASuaForma) {
  const struct {
    std::string texto;
    FormaNumero forma;
    long long valor;
  } casos[] = {
      {"00054500", FormaNumero::Numero, 54500},
      {"99999999", FormaNumero::Numero, 99999999},
      {"00000000", FormaNumero::Zero, 0},
      {"0054500 ", FormaNumero::NaoNumerico, -1},
      {"00545,00", FormaNumero::ComSeparador, -1},
      {"0054A500", FormaNumero::NaoNumerico, -1},
      {"        ", FormaNumero::Vazio, -1},
      {"0054500", FormaNumero::Numero, 54500},
      {"000545000", FormaNumero::Numero, 545000},
      {"00", FormaNumero::Zero, 0},
      {"44", FormaNumero::Numero, 44},
  };
  for (const auto& caso : casos) {
    const NumeroLido lido = LeNumero(caso.texto);
    EXPECT_EQ(lido.forma, caso.forma) << caso.texto;
    EXPECT_EQ(lido.valor, caso.valor) << caso.texto;
  }
}

}  // namespace
}  // namespace quv
