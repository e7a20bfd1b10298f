#include "rules/criticas_comum.h"

#include <gtest/gtest.h>

#include <string>

namespace quv {
namespace {

std::string Texto(const Data& data) {
  return std::to_string(data.dia) + "/" + std::to_string(data.mes) + "/" +
         std::to_string(data.ano);
}

// Whole years move the year and keep the day, or the month's last day when
// that year's month is shorter, as whole months of twelve do.
TEST(SomaAnos, ComoDozeMesesPorAno) {
  const struct {
    Data data;
    int anos;
    Data esperada;
  } casos[] = {
      {{29, 2, 2000}, 1, {28, 2, 2001}},   {{29, 2, 2000}, 4, {29, 2, 2004}},
      {{29, 2, 2000}, 100, {28, 2, 2100}}, {{31, 12, 1999}, 18, {31, 12, 2017}},
      {{1, 1, 1950}, 80, {1, 1, 2030}},    {{28, 2, 2001}, 3, {28, 2, 2004}},
      {{31, 3, 1990}, 0, {31, 3, 1990}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(Texto(caso.data) + " + " + std::to_string(caso.anos));
    const Data obtida = SomaAnos(caso.data, caso.anos);
    EXPECT_EQ(Texto(obtida), Texto(caso.esperada));
    EXPECT_EQ(Texto(obtida), Texto(SomaMeses(caso.data, 12 * caso.anos)));
  }
  // A date out of the calendar moves as whole months move it.
  for (const Data& fora : {Data{31, 4, 2000}, Data{10, 13, 2000}})
    EXPECT_EQ(Texto(SomaAnos(fora, 2)), Texto(SomaMeses(fora, 24)));
}

}  // namespace
}  // namespace quv
