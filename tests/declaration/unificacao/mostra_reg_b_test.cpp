/*
 * Tests ConferePrimeiroDia and TotalMovimentos. ConferePrimeiroDia pads the typed first-day count
 * to five characters. It refuses the count when that count plus admissions minus dismissals would
 * fall below zero. TotalMovimentos adds admissions and dismissals.
 */
#include "declaration/unificacao/mostra_reg_b.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

TEST(MostraRegB, PrimeiroDiaComAsMovimentacoes) {
  // For example, "4" with 2 admitted and 6 dismissed gives 4 + 2 - 6 = 0, which is accepted. An
  // empty field counts as 0, so one dismissal gives -1, which is refused. Inner blanks are kept,
  // so "1 3" comes back as "001 3" and is refused even with admissions.
  const struct {
    const char* campo;
    int admitidos;
    int desligados;
    const char* numero;
    bool aceito;
  } casos[] = {
      {"3", 2, 6, "00003", false},  // 3 + 2 - 6 < 0
      {"4", 2, 6, "00004", true},   // exactly zero
      {"0", 0, 0, "00000", true},     {"", 0, 1, "00000", false},
      {" 12 ", 0, 12, "00012", true}, {"99999", 5, 0, "99999", true},
      {"1 3", 9, 0, "001 3", false},  // blank places between the digits
  };
  for (const auto& caso : casos) {
    DadosRegB dados;
    dados.admitidos = caso.admitidos;
    dados.desligados = caso.desligados;
    ConferenciaPrimeiroDia resposta = ConferePrimeiroDia(caso.campo, dados);
    EXPECT_EQ(resposta.numero, caso.numero) << caso.campo;
    EXPECT_EQ(resposta.mensagem.empty(), caso.aceito) << caso.campo;
  }
  DadosRegB dados;
  dados.desligados = 1;
  EXPECT_EQ(
      ConferePrimeiroDia("0", dados).mensagem,
      "O 1º dia informado incompatível com as informações\rde admissão e desligamento."_cp);
  dados.admitidos = 2;
  // Admissions plus dismissals: 2 + 1 = 3.
  EXPECT_EQ(TotalMovimentos(dados), 3);
}

}  // namespace
}  // namespace quv
