#include "rules/crc16.h"

#include <gtest/gtest.h>

#include <string>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

TEST(CRC16, AtualizaCRC16) {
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

TEST(CRC16, DeTodoTamanhoEContinuado) {
  // Every length up to a record and beyond, with every byte value, in one
  // call and cut at several places, the second part continuing from the
  // first's value.
  std::string dados;
  for (int i = 0; i < 260; ++i) {
    const uint16_t esperado = Crc16BitABit(dados);
    EXPECT_EQ(AtualizaCRC16(dados.data(), dados.size(), 0), esperado)
        << dados.size();
    for (std::size_t corte :
         {std::size_t{1}, std::size_t{17}, dados.size() / 2}) {
      if (corte >= dados.size()) continue;
      EXPECT_EQ(AtualizaCRC16(dados.data() + corte, dados.size() - corte,
                              AtualizaCRC16(dados.data(), corte, 0)),
                esperado)
          << dados.size() << " cortado em " << corte;
    }
    dados += static_cast<char>((i * 37 + 11) % 256);
  }
}

TEST(CRC16, DuasPartesCalculadasApartEJuntas) {
  // A first part of a record and a second of every length from none to
  // three hundred thousand bytes, as a file's first line and the rest.
  std::string primeira(240, ' ');
  for (std::size_t i = 0; i < primeira.size(); ++i)
    primeira[i] = static_cast<char>((i * 53 + 7) % 256);
  const uint16_t crcPrimeira =
      AtualizaCRC16(primeira.data(), primeira.size(), 0);
  for (std::size_t tamanho : {0, 1, 2, 15, 16, 17, 255, 256, 4099, 300000}) {
    std::string segunda(tamanho, ' ');
    for (std::size_t i = 0; i < tamanho; ++i)
      segunda[i] = static_cast<char>((i * 91 + 3) % 256);
    const uint16_t crcSegunda = AtualizaCRC16(segunda.data(), tamanho, 0);
    EXPECT_EQ(CombinaCRC16(crcPrimeira, crcSegunda, tamanho),
              Crc16BitABit(primeira + segunda))
        << tamanho;
  }
}

TEST(CRC16, TrechosDeUmTamanhoJuntadosUmAUm) {
  // Lines of both record lengths, each's CRC taken alone and joined to the
  // lines before it, as the analysis joins the lines judged apart.
  for (std::size_t tamanho : {150, 240}) {
    const JuncaoCRC16 juncao(tamanho);
    std::string todas;
    uint16_t juntas = 0;
    for (int linha = 0; linha < 5; ++linha) {
      std::string trecho(tamanho, ' ');
      for (std::size_t i = 0; i < tamanho; ++i)
        trecho[i] = static_cast<char>((i * 29 + linha * 17 + 5) % 256);
      juntas = juncao.Junta(juntas, AtualizaCRC16(trecho.data(), tamanho, 0));
      todas += trecho;
      EXPECT_EQ(juntas, Crc16BitABit(todas)) << tamanho << " linha " << linha;
    }
  }
}

TEST(CRC16, ContinuaDeUmValorAnterior) {
  uint16_t parcial = AtualizaCRC16("1234", 4, 0);
  EXPECT_EQ(AtualizaCRC16("56789", 5, parcial), 0x31C3);
}

}  // namespace
}  // namespace quv
