#include "base/relogio.h"

#include <gtest/gtest.h>

namespace quv {
namespace {

TEST(Relogio, DatasEmOrdemDeCalendario) {
  EXPECT_LT((Data{31, 12, 1979}), (Data{1, 1, 1980}));
  EXPECT_LT((Data{30, 1, 2011}), (Data{1, 2, 2011}));
  EXPECT_EQ((Data{1, 2, 2011}), (Data{1, 2, 2011}));
}

TEST(Relogio, SomasELeituras) {
  EXPECT_EQ(SomaMeses({31, 1, 2011}, 1), (Data{28, 2, 2011}));
  EXPECT_EQ(SomaMeses({29, 2, 2000}, 144), (Data{29, 2, 2012}));
  EXPECT_EQ(SomaDias({1, 3, 2011}, -10), (Data{19, 2, 2011}));
  EXPECT_EQ(LeDataBarras("15/10/2011"), (Data{15, 10, 2011}));
  EXPECT_FALSE(LeDataBarras("31/02/2011").has_value());
  EXPECT_EQ(FormataData({5, 3, 2011}), "05/03/2011");
}

TEST(Relogio, HojeFixadoPeloTeste) {
  DefineHoje(Data{7, 3, 2011});
  EXPECT_EQ(Hoje(), (Data{7, 3, 2011}));
  DefineHoje(std::nullopt);
}

}  // namespace
}  // namespace quv
