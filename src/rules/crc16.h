#pragma once

#include <cstddef>
#include <cstdint>

// The control code of declaration and extract files.

namespace quv {

// The CRC-16/XMODEM (polynomial 0x1021, no reflection, no final xor) after
// `tamanho` bytes of `dados`, continuing from `crc` (callers start at 0).
uint16_t AtualizaCRC16(const char* dados, std::size_t tamanho, uint16_t crc);

}  // namespace quv
