/*
 * Checks that the _cp literal suffix turns readable source text into the single-byte Windows-1252
 * form expected in files, including symbols outside the Latin letters, a trailing carriage return
 * and literals joined by concatenation.
 */
#include "base/literal_cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace quv {
namespace {

TEST(LiteralCp1252, TextoLegivelViraBytesDoArquivo) {
  struct Caso {
    std::string convertido;
    std::string bytes;
  } casos[] = {
      {"Competência"_cp,
       "Compet\xEA"
       "ncia"},
      {"AÇÃO não"_cp, "A\xC7\xC3O n\xE3o"},
      {"nº 1 – “x”"_cp, "n\xBA 1 \x96 \x93x\x94"},
      {"sem acento\r"_cp, "sem acento\r"},
      {"Análise "
       "concluída"_cp,
       "An\xE1lise conclu\xED"
       "da"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.convertido, c.bytes);
}

}  // namespace
}  // namespace quv
