/*
 * Tests the conversions between CP1252 and UTF-8: the round trip of every non-zero byte, the exact
 * conversion that refuses characters CP1252 lacks, and the control-character check.
 */
#include "base/cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/texto.h"

namespace quv {
namespace {

TEST(Cp1252, TodoByteVoltaDoUtf8) {
  std::string todos;
  // Bytes 1 to 255, each of which must come back unchanged through UTF-8.
  for (int b = 1; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(Utf8ParaCp1252(Cp1252ParaUtf8(todos)), todos);
  // The undefined bytes read as the C1 control codes of the same number.
  EXPECT_EQ(Cp1252ParaUtf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
  EXPECT_EQ(Cp1252ParaUtf8("\x80\xC9"), "\xE2\x82\xAC\xC3\x89");
}

TEST(Cp1252, ConversaoExataRecusaOQueNaoTemForma) {
  struct Caso {
    const char* utf8;
    std::optional<std::string> cp1252;
  } casos[] = {
      {"JOSÉ CONCEIÇÃO", std::string("JOS\xC9 CONCEI\xC7\xC3O")},
      {"€ 10", std::string("\x80 10")},
      {"ção \xE2\x80\x94", std::string("\xE7\xE3o \x97")},
      {"\xE4\xB8\xAD", std::nullopt},      // a CJK ideograph
      {"\xF0\x9F\x98\x80", std::nullopt},  // an emoji
      {"A\xC3", std::nullopt},             // cut sequence
      {"\xFF", std::nullopt},
  };
  for (const auto& caso : casos) {
    // Characters with no CP1252 form, and broken UTF-8, give nullopt rather than a substitute.
    EXPECT_EQ(Utf8ParaCp1252Exato(caso.utf8), caso.cp1252) << caso.utf8;
  }
  // The lossy conversion puts '?' where the exact one refuses.
  EXPECT_EQ(Utf8ParaCp1252("\xE4\xB8\xAD!"), "?!");
}

TEST(Cp1252, CaracteresDeControle) {
  struct Caso {
    std::string texto;
    bool controle;
  } casos[] = {
      {"RUA DAS FLORES 100", false},
      {"JOS\xC9 \x80 \xFF", false},
      {"LINHA\nOUTRA", true},
      {"A\rB", true},
      {std::string("RUA\0X", 5), true},
      {"TAB\tX", true},
      {"DEL\x7F", true},
      {"\x81", true},
      {"\x9D", true},
  };
  // Tab, line breaks, NUL and DEL count, as do bytes that read as C1 codes; other high bytes do
  // not.
  for (const auto& caso : casos)
    EXPECT_EQ(TemCaractereControle(caso.texto), caso.controle) << caso.texto;
}

}  // namespace
}  // namespace quv
