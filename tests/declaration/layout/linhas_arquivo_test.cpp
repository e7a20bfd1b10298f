/*
 * Checks that LinhasArquivo, built from a reading and a record length, yields the same texts as
 * PreparaLinhas applied to that reading's lines, and that Troca and Escreve edit its lines. Each
 * case reads from an in-memory stream through Le.
 */
#include "declaration/layout/linhas_arquivo.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quv {
namespace {

using Textos = std::vector<std::string>;

LeituraDeclaracao Le(const std::string& conteudo) {
  std::istringstream entrada(conteudo);
  return LeDeclaracao(entrada);
}

// The lines kept in the buffer read and those copied end as PreparaLinhas
// makes the texts of the same reading.
TEST(LinhasArquivo, PreparadasComoPreparaLinhas) {
  const std::string c(240, 'C');
  std::string semRaca = "c1" + std::string(238, '7');
  semRaca[128] = ' ';
  std::string comBrancos = "   " + semRaca;
  const std::string controles = "\tB1" + std::string(250, '2') + "\x1A";
  const struct {
    const char* nome;
    std::string conteudo;
    std::size_t tamanho;
  } casos[] = {
      {"do tamanho", c + "\r\n" + c + "\r\n", 240},
      {"curtas", "A1\nB2  \r\nC3\x1A", 240},
      {"longas", c + "EXCEDE\r\n" + c + "\r\n", 150},
      {"raca em branco", semRaca + "\r\n" + comBrancos, 240},
      {"brancos e controles nas pontas", controles + "\n" + controles, 240},
      {"so brancos ate o tamanho", std::string(260, ' ') + "X\nA", 240},
  };
  for (const auto& caso : casos) {
    LeituraDeclaracao leitura = Le(caso.conteudo);
    // The expected texts are taken from the reading before it is moved into LinhasArquivo, so this
    // must come first.
    const Textos esperadas =
        PreparaLinhas(TextosDasLinhas(leitura), caso.tamanho);
    LinhasArquivo linhas(std::move(leitura), caso.tamanho);
    EXPECT_EQ(linhas.Textos(), esperadas) << caso.nome;
  }
}

TEST(LinhasArquivo, TrocaEscreveNaLinhaOuGuardaCopia) {
  LinhasArquivo linhas(Le("A1234\nB5678\n"), 6);
  linhas.Troca(0, "Z99999");
  linhas.Troca(1, "MAIS LONGA");
  linhas.push_back("Z");
  // The range {2, 3} covers columns 2 to 4, so "ab" is written with a trailing blank and "Z99999"
  // becomes "Zab 99".
  Escreve(linhas[0], {2, 3}, "ab");
  Escreve(linhas[2], {1, 4}, "XYZW");  // only what the line holds
  EXPECT_EQ(linhas.Textos(), (Textos{"Zab 99", "MAIS LONGA", "X"}));
}

}  // namespace
}  // namespace quv
