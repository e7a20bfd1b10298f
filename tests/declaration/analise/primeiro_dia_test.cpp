/*
 * Checks how the first-day field is handled: its number is trimmed and zero-padded to five digits,
 * a numeric field counts as filled only when it holds digits alone, and changing the number asks
 * for confirmation only when the padded values differ.
 */
#include "declaration/analise/primeiro_dia.h"

#include <gtest/gtest.h>

#include "interacao_teste.h"

namespace quv {
namespace {

TEST(PrimeiroDia, NumeroEConfirmarHabilitado) {
  EXPECT_EQ(NumeroPrimeiroDia(" 12 "), "00012");
  EXPECT_EQ(NumeroPrimeiroDia("00012"), "00012");
  struct Caso {
    bool numero;
    const char* valor;
    bool preenchido;
  };
  for (const Caso& c : {Caso{true, "12", true}, Caso{true, "1 2", false},
                        Caso{true, "  ", false}, Caso{false, "RUA A", true},
                        Caso{false, " ", false}})
    EXPECT_EQ(CampoPrimeiroDiaPreenchido(c.numero, c.valor), c.preenchido)
        << c.valor;
}

TEST(PrimeiroDia, NumeroAlteradoSoComConfirmacao) {
  teste::InteracaoTeste interacao;
  // "12" and "00012" pad to the same number, so no question is asked; each change to "13" asks
  // once, and the scripted answer is returned.
  EXPECT_TRUE(ConfirmaNumeroPrimeiroDia("12", "00012", interacao));
  EXPECT_TRUE(interacao.perguntas.empty());
  interacao.respostas = {false};
  EXPECT_FALSE(ConfirmaNumeroPrimeiroDia("12", "13", interacao));
  interacao.respostas = {true};
  EXPECT_TRUE(ConfirmaNumeroPrimeiroDia("12", "13", interacao));
  EXPECT_EQ(interacao.perguntas.size(), 2u);
}

}  // namespace
}  // namespace quv
