#include <cstddef>
#include <cstdint>
#include <string>

#include "analise_fuzz.h"

// libFuzzer target: any bytes as a declaration file, through loading
// (lines, record length, preparation) and the whole analysis.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  AnalisaConteudo(std::string(reinterpret_cast<const char*>(bytes), tamanho));
  return 0;
}
