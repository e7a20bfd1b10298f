#pragma once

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

}  // namespace quv
