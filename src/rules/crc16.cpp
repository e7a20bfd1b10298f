#include "rules/crc16.h"

#include <algorithm>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quv {

namespace {

constexpr uint32_t kPolinomio = 0x11021;

// The table of the CRC-16 polynomial 0x1021, most significant bit first.
constexpr std::array<uint16_t, 256> MontaTabelaCRC16() {
  std::array<uint16_t, 256> tabela{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i << 8;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
    tabela[i] = static_cast<uint16_t>(crc);
  }
  return tabela;
}

constexpr std::array<uint16_t, 256> kTabelaCRC16 = MontaTabelaCRC16();

// kTabelasCRC16[k][b]: the CRC of byte b followed by k zero bytes. Since the
// CRC is linear, the CRC after eight bytes is the xor of each byte's entry
// (the first two bytes xored with the CRC so far), so eight bytes take
// eight independent lookups instead of a chain of eight.
constexpr std::array<std::array<uint16_t, 256>, 8> MontaTabelasCRC16() {
  std::array<std::array<uint16_t, 256>, 8> tabelas{};
  tabelas[0] = kTabelaCRC16;
  for (std::size_t k = 1; k < 8; ++k)
    for (unsigned b = 0; b < 256; ++b) {
      uint16_t crc = tabelas[k - 1][b];
      tabelas[k][b] =
          static_cast<uint16_t>((crc << 8) ^ kTabelaCRC16[crc >> 8]);
    }
  return tabelas;
}

constexpr auto kTabelasCRC16 = MontaTabelasCRC16();

uint16_t PorTabelas(const unsigned char* bytes, std::size_t tamanho,
                    uint16_t crc) {
  std::size_t i = 0;
  for (; i + 8 <= tamanho; i += 8) {
    const auto& t = kTabelasCRC16;
    crc = static_cast<uint16_t>(
        t[7][(crc >> 8) ^ bytes[i]] ^ t[6][(crc & 0xFF) ^ bytes[i + 1]] ^
        t[5][bytes[i + 2]] ^ t[4][bytes[i + 3]] ^ t[3][bytes[i + 4]] ^
        t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]]);
  }
  for (; i < tamanho; ++i)
    crc = static_cast<uint16_t>(kTabelaCRC16[((crc >> 8) ^ bytes[i]) & 0xFF] ^
                                ((crc & 0xFF) << 8));
  return crc;
}

#if defined(__x86_64__)

// x^n modulo the polynomial.
constexpr uint64_t PotenciaDeX(int n) {
  uint32_t resto = 1;
  for (int i = 0; i < n; ++i) {
    resto <<= 1;
    if (resto & 0x10000) resto ^= kPolinomio;
  }
  return resto;
}

// Sixteen bytes as a number whose first byte is the highest.
__attribute__((target("pclmul,ssse3"))) __m128i Bloco(
    const unsigned char* bytes) {
  const __m128i inverte =
      _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  return _mm_shuffle_epi8(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), inverte);
}

// The pair of constants that carries 128 bits `distancia` bits further:
// their high half times x^(distancia + 64), their low half times
// x^distancia, each power reduced modulo the polynomial.
constexpr std::array<uint64_t, 2> Avanco(int distancia) {
  return {PotenciaDeX(distancia + 64), PotenciaDeX(distancia)};
}

__attribute__((target("pclmul,ssse3"))) __m128i Constantes(
    const std::array<uint64_t, 2>& avanco) {
  return _mm_set_epi64x(static_cast<long long>(avanco[0]),
                        static_cast<long long>(avanco[1]));
}

// The 128 bits carried forward: two carry-less products, whose sum is
// congruent to the bits times x^distancia and fits in 128 bits.
__attribute__((target("pclmul,ssse3"))) __m128i Dobra(__m128i bits,
                                                      __m128i constantes) {
  return _mm_xor_si128(_mm_clmulepi64_si128(bits, constantes, 0x11),
                       _mm_clmulepi64_si128(bits, constantes, 0x00));
}

// The data as a polynomial of 16-byte blocks, the first byte highest, is
// folded into 128 bits congruent to it modulo the polynomial: the bits so
// far are carried 128 bits forward and the next block added. Four runs of
// blocks are folded side by side while 64 bytes remain, so that each
// product need not wait for the one before, and then joined, each carried
// to the end of the last. The CRC of those 128 bits is the CRC of the
// blocks, and the bytes after the last whole block continue it by the
// tables.
__attribute__((target("pclmul,ssse3"))) uint16_t PorDobras(
    const unsigned char* bytes, std::size_t tamanho, uint16_t crc) {
  static constexpr auto kAvanco128 = Avanco(128);
  static constexpr auto kAvanco256 = Avanco(256);
  static constexpr auto kAvanco384 = Avanco(384);
  static constexpr auto kAvanco512 = Avanco(512);
  const __m128i avanco128 = Constantes(kAvanco128);
  // The CRC so far counts as xored into the first two bytes.
  const uint64_t crcNoTopo = uint64_t{crc} << 48;
  __m128i dobra = _mm_xor_si128(
      Bloco(bytes), _mm_set_epi64x(static_cast<long long>(crcNoTopo), 0));
  std::size_t i = 16;
  if (tamanho >= 64) {
    const __m128i avanco512 = Constantes(kAvanco512);
    __m128i runs[4] = {dobra, Bloco(bytes + 16), Bloco(bytes + 32),
                       Bloco(bytes + 48)};
    for (i = 64; i + 64 <= tamanho; i += 64)
      for (std::size_t r = 0; r < 4; ++r)
        runs[r] =
            _mm_xor_si128(Dobra(runs[r], avanco512), Bloco(bytes + i + 16 * r));
    dobra = _mm_xor_si128(_mm_xor_si128(Dobra(runs[0], Constantes(kAvanco384)),
                                        Dobra(runs[1], Constantes(kAvanco256))),
                          _mm_xor_si128(Dobra(runs[2], avanco128), runs[3]));
  }
  for (; i + 16 <= tamanho; i += 16)
    dobra = _mm_xor_si128(Dobra(dobra, avanco128), Bloco(bytes + i));
  unsigned char dobrado[16];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dobrado), dobra);
  std::reverse(dobrado, dobrado + 16);
  return PorTabelas(bytes + i, tamanho - i, PorTabelas(dobrado, 16, 0));
}

bool TemProdutoSemTransporte() {
  static const bool tem =
      __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3");
  return tem;
}

#endif

// a times b modulo the polynomial, both of degree below 16.
uint16_t MultiplicaModulo(uint16_t a, uint16_t b) {
  uint32_t produto = 0;
  for (int bit = 15; bit >= 0; --bit) {
    produto <<= 1;
    if (produto & 0x10000) produto ^= kPolinomio;
    if ((b >> bit) & 1) produto ^= a;
  }
  return static_cast<uint16_t>(produto);
}

// x to the power of eight times `bytes`, modulo the polynomial: what a CRC
// is multiplied by when that many zero bytes pass.
uint16_t DeslocamentoDeBytes(std::size_t bytes) {
  uint16_t resultado = 1;
  uint16_t potencia = 0x0100;  // x^8
  for (; bytes > 0; bytes >>= 1) {
    if (bytes & 1) resultado = MultiplicaModulo(resultado, potencia);
    potencia = MultiplicaModulo(potencia, potencia);
  }
  return resultado;
}

}  // namespace

uint16_t CombinaCRC16(uint16_t primeiro, uint16_t segundo,
                      std::size_t tamanhoSegundo) {
  return MultiplicaModulo(primeiro, DeslocamentoDeBytes(tamanhoSegundo)) ^
         segundo;
}

JuncaoCRC16::JuncaoCRC16(std::size_t tamanhoDoTrecho) {
  const uint16_t fator = DeslocamentoDeBytes(tamanhoDoTrecho);
  for (unsigned byte = 0; byte < 256; ++byte) {
    alta_[byte] = MultiplicaModulo(static_cast<uint16_t>(byte << 8), fator);
    baixa_[byte] = MultiplicaModulo(static_cast<uint16_t>(byte), fator);
  }
}

uint16_t AtualizaCRC16(const char* dados, std::size_t tamanho, uint16_t crc) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(dados);
#if defined(__x86_64__)
  if (tamanho >= 32 && TemProdutoSemTransporte())
    return PorDobras(bytes, tamanho, crc);
#endif
  return PorTabelas(bytes, tamanho, crc);
}

}  // namespace quv
