/*
 * Checks the report font metrics: the width of a text as the sum of its characters' widths in
 * thousandths of an em, cutting a text to a width, and wrapping it into at most a given number of
 * lines. Each expected width goes through Esperado, so the tests follow the same millimetre
 * conversion and width margin that the measuring code applies.
 */
#include "reports/metrica_fonte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "reports/banda.h"

namespace quv {
namespace {

// Millimetres of `unidades` thousandths of an em at `pontos`, margin included.
double Esperado(double unidades, double pontos) {
  // Thousandths of an em times the point size give points, for example 944 units at 10 pt are 9.44
  // pt; that is then turned into millimetres and widened by the margin factor.
  return unidades * pontos * kMilimetrosPorPonto / 1000 * kFolgaLargura;
}

TEST(RelatorioMetrica, LarguraSomaOsCaracteresDaFace) {
  struct Caso {
    std::string texto;
    bool negrito;
    // Sum of the character widths in thousandths of an em, taken from the regular or bold face as
    // negrito selects.
    double unidades;
  } casos[] = {
      {"", false, 0},
      {"W", false, 944},
      {"il", false, 223 + 223},
      {"il", true, 278 + 278},
      {"Çã"_cp, false, 723 + 557},  // accented letters as their base
      {"\x81", false, 1000},        // no glyph: a whole em
      {"\t", true, 1000},           // control characters too
  };
  // The 1e-9 tolerance only absorbs floating-point rounding, so the measured width must be exactly
  // this plain sum.
  for (const Caso& caso : casos)
    EXPECT_NEAR(LarguraTexto(caso.texto, FonteRelatorio(10, caso.negrito)),
                Esperado(caso.unidades, 10), 1e-9)
        << caso.texto;
}

TEST(RelatorioMetrica, CortaNoUltimoCaractereQueCabe) {
  const Fonte fonte = FonteRelatorio(8);
  const std::string texto = "EMPRESA DE TRANSPORTES E LOGISTICA DO NORTE LTDA";
  for (double largura : {0.0, 1.0, 10.0, 33.3, 60.0, 200.0}) {
    std::string cortado = CortaTexto(texto, largura, fonte);
    EXPECT_LE(LarguraTexto(cortado, fonte), largura) << largura;
    // rfind starting at position 0 can only match at the start, so this checks that the cut is a
    // prefix of the text.
    EXPECT_EQ(texto.rfind(cortado, 0), 0u) << largura;
    EXPECT_TRUE(cortado.empty() || cortado.back() != ' ') << largura;
    if (cortado.size() < texto.size()) {
      std::string umAMais = texto.substr(0, cortado.size() + 1);
      // A blank as the next character is skipped because the cut drops trailing blanks, so one
      // more blank could fit and still be left out.
      if (umAMais.back() != ' ') {
        EXPECT_GT(LarguraTexto(umAMais, fonte), largura) << largura;
      }
    }
  }
  EXPECT_EQ(CortaTexto(texto, 200, fonte), texto);
}

TEST(RelatorioMetrica, QuebraEmBrancosENoMeioDePalavraLonga) {
  const Fonte fonte = FonteRelatorio(10);
  // Room for "AAAA AAAA" (two words of four A's and a blank) but no more.
  const double largura = Esperado(8 * 667 + 278, 10) + 0.01;
  // At 10 pt a capital A measures 667 units and a blank 278, so eight A's and a blank fit. The
  // extra 0.01 mm keeps rounding from rejecting the second word.
  struct Caso {
    std::string texto;
    std::size_t maximo;
    std::vector<std::string> linhas;
  } casos[] = {
      {"", 3, {""}},
      {"   ", 3, {""}},
      {"AAAA AAAA", 3, {"AAAA AAAA"}},
      {"AAAA AAAA AAAA", 3, {"AAAA AAAA", "AAAA"}},
      {"  AAAA   AAAA   AAAA  ", 3, {"AAAA", "AAAA", "AAAA"}},
      {"AAAAAAAAAAAA", 3, {"AAAAAAAA", "AAAA"}},
      {"AA AAAAAAAAAAAA", 3, {"AA", "AAAAAAAA", "AAAA"}},
      {"AAAA AAAA AAAA AAAA AAAA AAAA", 2, {"AAAA AAAA", "AAAA AAAA"}},
      {"AAAA AAAA AAAA", 1, {"AAAA AAAA"}},
  };
  // Blank-only text still gives one empty line, and runs of blanks collapse. A word wider than the
  // box starts a new line before it is split into pieces of eight A's, which is why "AA" stands
  // alone. Lines beyond maximo are dropped.
  for (const Caso& caso : casos) {
    std::vector<std::string> linhas =
        QuebraTexto(caso.texto, largura, fonte, caso.maximo);
    EXPECT_EQ(linhas, caso.linhas) << caso.texto;
    for (const std::string& linha : linhas)
      EXPECT_LE(LarguraTexto(linha, fonte), largura) << caso.texto;
  }
}

// When the box is narrower than any character, the result is still exactly one line, and that line
// is empty.
TEST(RelatorioMetrica, QuebraEmCaixaMaisEstreitaQueUmCaractere) {
  EXPECT_EQ(QuebraTexto("ABC", 0.5, FonteRelatorio(10), 3),
            std::vector<std::string>{""});
}

}  // namespace
}  // namespace quv
