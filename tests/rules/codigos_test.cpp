#include "rules/codigos.h"

#include <gtest/gtest.h>

#include <string>

#include "base/literal_cp1252.h"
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
  for (const auto& caso : casos)
    EXPECT_EQ(CodigoBase36(caso.tipo, caso.identificador), caso.codigo)
        << caso.tipo << " " << caso.identificador;
}

TEST(Codigos, AtualizaCRC16) {
  struct Caso {
    std::string dados;
    uint16_t crc;
  } casos[] = {
      {"", 0},
      {"123456789", 0x31C3},
      {"abc", 0x9DD6},
      // Bytes above 127 count as unsigned.
      {"ã"_cp, 0xCD4D},
      {"João"_cp, 0x69C5},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(AtualizaCRC16(caso.dados.data(), caso.dados.size(), 0), caso.crc)
        << caso.dados;
}

// CRC-16/XMODEM bit by bit, independent of the program's tables.
uint16_t Crc16BitABit(const std::string& dados) {
  uint16_t crc = 0;
  for (unsigned char c : dados) {
    crc ^= static_cast<uint16_t>(c << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = crc & 0x8000 ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                         : static_cast<uint16_t>(crc << 1);
  }
  return crc;
}

TEST(Codigos, AtualizaCRC16DeRegistrosInteiros) {
  // Every length up to a record and beyond, with every byte value.
  std::string dados;
  for (int i = 0; i < 260; ++i) {
    EXPECT_EQ(AtualizaCRC16(dados.data(), dados.size(), 0), Crc16BitABit(dados))
        << dados.size();
    dados += static_cast<char>((i * 37 + 11) % 256);
  }
}

TEST(Codigos, AtualizaCRC16ContinuaDeUmValorAnterior) {
  uint16_t parcial = AtualizaCRC16("1234", 4, 0);
  EXPECT_EQ(AtualizaCRC16("56789", 5, parcial), 0x31C3);
}

TEST(Codigos, ConverteCBO) {
  Referencias referencias;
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
  for (const auto& caso : casos) EXPECT_EQ(TipoArquivo(caso.linhas), caso.tipo);
}

}  // namespace
}  // namespace quv
