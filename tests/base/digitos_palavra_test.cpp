#include "base/digitos_palavra.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace quv {
namespace {

// The bytes read are those a whole-word copy of as many bytes gives, up to
// every width, from any place in a text.
template <std::size_t N>
void EsperaComoCopia(const char* texto) {
  std::uint64_t copia = 0;
  std::memcpy(&copia, texto, N);
  EXPECT_EQ(PalavraParcial<N>(texto), copia) << N;
}

TEST(DigitosPalavra, PalavraParcialComoACopiaDosSeusBytes) {
  const char texto[] = "\x01\x82\x03\xf4\x05\x86\x07\xf8\x09";
  for (const char* inicio : {texto, texto + 1}) {
    EsperaComoCopia<1>(inicio);
    EsperaComoCopia<2>(inicio);
    EsperaComoCopia<3>(inicio);
    EsperaComoCopia<4>(inicio);
    EsperaComoCopia<5>(inicio);
    EsperaComoCopia<6>(inicio);
    EsperaComoCopia<7>(inicio);
    EsperaComoCopia<8>(inicio);
  }
}

}  // namespace
}  // namespace quv
