#include <cstddef>
#include <cstdint>
#include <string>

#include "analise_fuzz.h"

// libFuzzer target: any bytes as the records after a correct record A of
// 02/2011, one month before the competência of the analysis, so that every
// input goes through the conversion of the DOVRA file into an ACERTO file
// (the file's records through the conversion tables and back) and then
// through the analysis of what the conversion made.

namespace {

const char kRegistroA[] =
    "AL2009   022011100001111222333000181EMPRESA MODELO LTDA                "
    "RUA DAS FLORES 100                      01001000SP00113222333300000000010"
    "0001\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  AnalisaConteudo(kRegistroA +
                  std::string(reinterpret_cast<const char*>(bytes), tamanho));
  return 0;
}
