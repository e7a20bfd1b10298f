#include "declaration/layout/campos_no_lugar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quv {

namespace {

// The signs RemoveAcentos blanks.
constexpr std::string_view kSinais = "`~^'?!";
static_assert(kSinais.size() == 6);

#if defined(__SSE2__)

// The bytes of sixteen that RemoveAcentos may change besides blanks at the
// end, as bits: control characters (the tab among them), the signs it
// blanks and every byte beyond ASCII. A signed comparison with the blank
// takes both the control characters and the bytes from 0x80.
int Marcados(__m128i bytes) {
  auto iguais = [bytes](char c) {
    return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
  };
  const __m128i controles = _mm_cmplt_epi8(bytes, _mm_set1_epi8(' '));
  const __m128i sinais = _mm_or_si128(
      _mm_or_si128(_mm_or_si128(iguais(kSinais[0]), iguais(kSinais[1])),
                   _mm_or_si128(iguais(kSinais[2]), iguais(kSinais[3]))),
      _mm_or_si128(iguais(kSinais[4]), iguais(kSinais[5])));
  return _mm_movemask_epi8(
      _mm_or_si128(_mm_or_si128(controles, iguais(0x7F)), sinais));
}

// The length of a name already as RemoveAcentos leaves it — neither a
// blank first nor a marked byte, its blanks at the end blanks already — or
// none for another name. The field is read sixteen bytes at a time, the
// last sixteen overlapping the ones before; blanks are never marked, so
// those after the name change nothing. A field shorter than sixteen bytes
// (no layout has one) takes the general way.
std::optional<std::size_t> TamanhoSeNormalizado(std::span<const char> campo) {
  constexpr std::size_t kBloco = sizeof(__m128i);
  if (campo.size() < kBloco || EhBrancoOuControle(campo.front()))
    return std::nullopt;
  std::size_t tamanho = 0;
  for (std::size_t inicio = 0;; inicio += kBloco) {
    inicio = std::min(inicio, campo.size() - kBloco);
    const __m128i bytes = _mm_loadu_si128(
        reinterpret_cast<const __m128i*>(campo.data() + inicio));
    if (Marcados(bytes) != 0) return std::nullopt;
    const auto naoBrancos = static_cast<unsigned>(
        ~_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '))) & 0xFFFF);
    if (naoBrancos != 0)
      tamanho = std::max(tamanho, inicio + std::bit_width(naoBrancos));
    if (inicio + kBloco == campo.size()) return tamanho;
  }
}

#else

// Marks the bytes of a name that RemoveAcentos may change besides its
// blanks at the end: control characters (the tab among them), the signs it
// blanks and every byte beyond ASCII.
constexpr std::array<bool, 256> MontaMarcasNome() {
  std::array<bool, 256> marcas{};
  for (std::size_t b = 0; b < marcas.size(); ++b)
    marcas[b] = b < ' ' || b >= 0x7F;
  for (unsigned char sinal : kSinais) marcas[sinal] = true;
  return marcas;
}

constexpr std::array<bool, 256> kMarcasNome = MontaMarcasNome();

// The length of a name already as RemoveAcentos leaves it — neither a
// blank first nor a marked byte, its blanks at the end blanks already — or
// none for another name.
std::optional<std::size_t> TamanhoSeNormalizado(std::span<const char> campo) {
  bool marcado = EhBrancoOuControle(campo.front());
  std::size_t tamanho = 0;
  for (std::size_t i = 0; i < campo.size(); ++i) {
    marcado |= kMarcasNome[static_cast<unsigned char>(campo[i])];
    if (campo[i] != ' ') tamanho = i + 1;
  }
  if (marcado) return std::nullopt;
  return tamanho;
}

#endif

}  // namespace

PosicoesDaLinha BrancosDaLinha(std::span<const char> linha) {
  PosicoesDaLinha brancos;
  const std::size_t tamanho = std::min(linha.size(), PosicoesDaLinha::kMaximo);
  std::size_t p = 0;
#if defined(__SSE2__)
  // A byte is at most a blank when the smaller of it and the blank, as
  // unsigned numbers, is itself. Each word of bits gathers four blocks.
  constexpr std::size_t kBloco = sizeof(__m128i);
  constexpr std::size_t kPalavra = PosicoesDaLinha::kBitsPalavra;
  const __m128i branco = _mm_set1_epi8(' ');
  auto bloco = [&](std::size_t inicio) -> std::uint64_t {
    const __m128i bytes = _mm_loadu_si128(
        reinterpret_cast<const __m128i*>(linha.data() + inicio));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, branco), bytes)));
  };
  for (; p + kPalavra <= tamanho; p += kPalavra)
    brancos.MarcaPalavra(p / kPalavra, bloco(p) | bloco(p + kBloco) << 16 |
                                           bloco(p + 2 * kBloco) << 32 |
                                           bloco(p + 3 * kBloco) << 48);
  if (p + kBloco <= tamanho) {
    std::uint64_t resto = 0;
    for (std::size_t q = p; q + kBloco <= tamanho; q += kBloco)
      resto |= bloco(q) << (q - p);
    brancos.MarcaPalavra(p / kPalavra, resto);
    p += (tamanho - p) / kBloco * kBloco;
  }
#endif
  for (; p < tamanho; ++p)
    if (EhBrancoOuControle(linha[p])) brancos.Marca(p);
  return brancos;
}

void MoveParaADireita(std::span<char> campo) {
  std::string_view valor = Aparado({campo.data(), campo.size()});
  const std::size_t zeros = campo.size() - valor.size();
  std::memmove(campo.data() + zeros, valor.data(), valor.size());
  std::fill_n(campo.data(), zeros, '0');
}

std::size_t SemAcentosNoLugar(std::span<char> campo) {
  if (std::optional<std::size_t> tamanho = TamanhoSeNormalizado(campo))
    return *tamanho;
  const std::size_t tamanho = RemoveAcentos(campo);
  std::fill(campo.begin() + static_cast<std::ptrdiff_t>(tamanho), campo.end(),
            ' ');
  return tamanho;
}

}  // namespace quv
