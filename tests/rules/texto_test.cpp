/*
 * Covers edge cases of the character tests: empty text passes SoDigitos yet fails ValorZero, and
 * tabs count as blank.
 */
#include "rules/texto.h"

#include <gtest/gtest.h>

namespace quv {
namespace {

TEST(Texto, TestesDeCaracteres) {
  EXPECT_TRUE(SoDigitos(""));
  EXPECT_FALSE(SoDigitos("12 3"));
  EXPECT_TRUE(ValorZero("000"));
  EXPECT_FALSE(ValorZero(""));
  EXPECT_FALSE(ValorZero("A"));
  EXPECT_TRUE(Vazio(" \t "));
}

}  // namespace
}  // namespace quv
