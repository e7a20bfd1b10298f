/*
 * Tests the date helpers: ordering of Data values given as day, month, year; adding months and
 * days; reading "dd/mm/yyyy" and eight-digit "ddmmyyyy" text; formatting; and a way to fix today's
 * date.
 */
#include "base/relogio.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/texto.h"

namespace quv {
namespace {

TEST(Relogio, DatasEmOrdemDeCalendario) {
  // Order follows the calendar even though the day is the first field.
  EXPECT_LT((Data{31, 12, 1979}), (Data{1, 1, 1980}));
  EXPECT_LT((Data{30, 1, 2011}), (Data{1, 2, 2011}));
  EXPECT_EQ((Data{1, 2, 2011}), (Data{1, 2, 2011}));
}

TEST(Relogio, SomasELeituras) {
  // Adding a month to 31 January 2011 gives the last day of February, 28. Adding 144 months (12
  // years) to 29 February 2000 lands on the leap day of 2012.
  EXPECT_EQ(SomaMeses({31, 1, 2011}, 1), (Data{28, 2, 2011}));
  EXPECT_EQ(SomaMeses({29, 2, 2000}, 144), (Data{29, 2, 2012}));
  // Ten days back from 1 March 2011 crosses into a 28-day February and gives the 19th.
  EXPECT_EQ(SomaDias({1, 3, 2011}, -10), (Data{19, 2, 2011}));
  EXPECT_EQ(LeDataBarras("15/10/2011"), (Data{15, 10, 2011}));
  EXPECT_FALSE(LeDataBarras("31/02/2011").has_value());
  EXPECT_EQ(FormataData({5, 3, 2011}), "05/03/2011");
}

// The date read agrees with DataValida on every text and keeps its digits.
TEST(Relogio, LeDataDDMMAAAA) {
  struct Caso {
    const char* texto;
    std::optional<Data> data;
  } casos[] = {
      {"29022008", Data{29, 2, 2008}},
      {"31122009XYZ", Data{31, 12, 2009}},
      {"01010001", Data{1, 1, 1}},
      {"29022009", std::nullopt},
      {"29021900", std::nullopt},
      {"31042009", std::nullopt},
      {"00012009", std::nullopt},
      {"01002009", std::nullopt},
      {"01132009", std::nullopt},
      {"01010000", std::nullopt},
      {"0101200", std::nullopt},
      {"0101200:", std::nullopt},
      {"01/01/09", std::nullopt},
      {" 1012009", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(LeDataDDMMAAAA(caso.texto), caso.data) << caso.texto;
    EXPECT_EQ(DataValida(caso.texto), caso.data.has_value()) << caso.texto;
  }
}

TEST(Relogio, HojeFixadoPeloTeste) {
  DefineHoje(Data{7, 3, 2011});
  EXPECT_EQ(Hoje(), (Data{7, 3, 2011}));
  // Clearing the fixed date keeps it from reaching later tests.
  DefineHoje(std::nullopt);
}

}  // namespace
}  // namespace quv
