/*
 * Tests three code rules: the base-36 code built from an establishment's type and identifier, the
 * mapping of deactivated CBO codes through a Referencias table, and the choice of a file's type
 * from its lines.
 */
#include "rules/codigos.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/referencias.h"

namespace quv {
namespace {

TEST(Codigos, CodigoBase36) {
  struct Caso {
    const char* tipo;
    const char* identificador;
    const char* codigo;
  } casos[] = {
      {"1", "11222333000181", "1FJYVFM9"},
      {"2", "00123456789012", "CX2CH92T"},
      {"1", "00000000000191", "00000001"},
      {"1", "00000000000000", "00000000"},
      {"1", "99999999999999", "CRE66I9R"},
      {"2", "00000000000000", "CRE66I9S"},
      {"2", "00999999999990", "E1BZLK3J"},
      {"1", "1234", "000000YA"},
      {"1", "1122233300018A", "1FJYVFM9"},
      {"1", "11222333 00181", ""},
      {"1", "", ""},
      {"2", "0", ""},
      {"3", "11222333000181", ""},
  };
  // Per the table, each of these gives an empty code: a blank inside the identifier, an empty
  // identifier, a one-digit type-2 identifier, or type 3. A short type-1 identifier still gives a
  // code.
  for (const auto& caso : casos)
    EXPECT_EQ(CodigoBase36(caso.tipo, caso.identificador), caso.codigo)
        << caso.tipo << " " << caso.identificador;
}

TEST(Codigos, ConverteCBO) {
  Referencias referencias;
  // The stored replacement has blanks around five digits; the expected result is trimmed and
  // zero-padded to six.
  referencias.AcrescentaCBODesativado("123456", " 23410 ");
  referencias.AcrescentaCBODesativado("654321", "999999");
  EXPECT_EQ(ConverteCBO("123456", referencias), "023410");
  EXPECT_EQ(ConverteCBO("654321", referencias), "999999");
  EXPECT_EQ(ConverteCBO("111111", referencias), "111111");
  EXPECT_EQ(ConverteCBO(" 12345", referencias), " 12345");
}

TEST(Codigos, TipoArquivo) {
  struct Caso {
    std::vector<std::string> linhas;
    const char* tipo;
  } casos[] = {
      {{"A1", "B1"}, "C"},           {{}, "C"},
      {{"A1", "", "B1", "x1"}, "X"}, {{"A1", "X1", "B1", "c1"}, "C"},
      {{"A1", "C1", "X1"}, "C"},     {{" C1", "X1"}, "X"},
  };
  // Read together, the cases expect C when any line starts with C or c, else X when one starts
  // with X or x, else C; a leading blank hides the letter.
  for (const auto& caso : casos) EXPECT_EQ(TipoArquivo(caso.linhas), caso.tipo);
}

}  // namespace
}  // namespace quv
