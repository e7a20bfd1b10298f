/*
 * Tests ConverteCBODesativados, which rewrites deactivated occupation codes in QUVMOVCAD and
 * QUVCADACERTO for the given month only and returns how many rows it changed. The helpers insert
 * rows and read back the Cbo2000 column in table order.
 */
#include "reclass/cbo_desativados.h"

#include <gtest/gtest.h>

#include "data/banco_teste.h"
#include "data/linha_tabela.h"

namespace quv {
namespace {

class CboDesativadosTest : public ::testing::Test {
 protected:
  void Movimento(std::int64_t numreg, std::int64_t competencia,
                 const char* cbo) {
    InsereLinha(base.banco(), "QUVMOVCAD",
                {{"NUMREG", numreg},
                 {"COMPETENCIA", competencia},
                 {"Cbo2000", std::string(cbo)}});
  }
  // Adjustment rows always carry COMPETENCIA 201001, so only COMPTDECL can select them by month.
  void Acerto(std::int64_t numreg, std::int64_t comptdecl, const char* cbo) {
    InsereLinha(base.banco(), "QUVCADACERTO",
                {{"NUMREG", numreg},
                 {"COMPETENCIA", std::int64_t{201001}},
                 {"COMPTDECL", comptdecl},
                 {"Cbo2000", std::string(cbo)}});
  }
  std::vector<std::string> Codigos(const char* tabela) {
    std::vector<std::string> codigos;
    for (auto& linha : LeTodas(base.banco(), tabela))
      codigos.push_back(TextoDe(linha["Cbo2000"]));
    return codigos;
  }

  teste::BaseTemporaria base;
};

// 214275 was replaced by 214005 and 214355 by 202110.
TEST_F(CboDesativadosTest, SoACompetenciaEmVigorEConvertida) {
  Movimento(1, 201112, "214275");
  Movimento(3, 201112, "214355");
  Movimento(5, 201112, "411005");
  Movimento(7, 201111, "214275");
  Acerto(1, 201112, "214275");
  Acerto(3, 201111, "214355");

  // Three rows change: the two deactivated movement codes of 201112 and the adjustment declared
  // for 201112. The 201111 rows and the active 411005 keep their codes.
  EXPECT_EQ(ConverteCBODesativados(base.banco(), "201112"), 3);
  EXPECT_EQ(Codigos("QUVMOVCAD"),
            (std::vector<std::string>{"214005", "202110", "411005", "214275"}));
  EXPECT_EQ(Codigos("QUVCADACERTO"),
            (std::vector<std::string>{"214005", "214355"}));

  // A second run finds nothing left to convert, and an empty month matches no row.
  EXPECT_EQ(ConverteCBODesativados(base.banco(), "201112"), 0);
  EXPECT_EQ(ConverteCBODesativados(base.banco(), ""), 0);
}

// An adjustment is converted even when its movement row holds an active code.
TEST_F(CboDesativadosTest, SoUmAcertoComCodigoDesativadoTambemEConvertido) {
  Movimento(1, 201112, "411005");
  Acerto(1, 201112, "214355");
  EXPECT_EQ(ConverteCBODesativados(base.banco(), "201112"), 1);
  EXPECT_EQ(Codigos("QUVCADACERTO"), (std::vector<std::string>{"202110"}));
}

}  // namespace
}  // namespace quv
