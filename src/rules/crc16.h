#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The control code of declaration and extract files.

namespace quv {

// The CRC-16/XMODEM (polynomial 0x1021, no reflection, no final xor) after
// `tamanho` bytes of `dados`, continuing from `crc` (callers start at 0).
uint16_t AtualizaCRC16(const char* dados, std::size_t tamanho, uint16_t crc);

// The CRC of two runs of bytes one after the other, from the CRC of the
// first (from 0), the CRC of the second (from 0) and the second's length:
// the first run's CRC passed through as many zero bytes, xored with the
// second's.
uint16_t CombinaCRC16(uint16_t primeiro, uint16_t segundo,
                      std::size_t tamanhoSegundo);

// Joins runs of one length to what comes before them: the CRC of the
// bytes before and a run's CRC (from 0) give the CRC after the run, as
// CombinaCRC16 does, with the run's factor worked out once into two tables
// (the CRC's high and low byte times the factor).
class JuncaoCRC16 {
 public:
  explicit JuncaoCRC16(std::size_t tamanhoDoTrecho);

  uint16_t Junta(uint16_t antes, uint16_t trecho) const {
    return static_cast<uint16_t>(alta_[antes >> 8] ^ baixa_[antes & 0xFF] ^
                                 trecho);
  }

 private:
  std::array<uint16_t, 256> alta_{};
  std::array<uint16_t, 256> baixa_{};
};

}  // namespace quv
