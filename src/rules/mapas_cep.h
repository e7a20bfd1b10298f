#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The CEP bitmaps of the five-digit prefixes: 125 bytes each, bit n % 8 of
// byte n / 8 set when suffix n (000 to 999) exists. Most prefixes lie whole
// inside a range and share one full bitmap, so a prefix holds only the
// number of its bitmap among the distinct ones.

namespace quv {

class MapasCEP {
 public:
  static constexpr int kPrefixos = 100000;
  static constexpr std::size_t kBytesMapa = 125;

  // Marks every CEP from `inicio` to `fim` (eight digits each, `fim` cut
  // to 99999999); nothing when `inicio` is negative or after `fim`.
  void MarcaFaixa(long inicio, long fim);

  // Makes `mapa` the bitmap of `prefixo` (0 to 99999; others are ignored);
  // an empty one leaves the prefix without a bitmap.
  void Define(int prefixo, std::string mapa);

  // The bitmap of `prefixo`, or null when it has none.
  const std::string* Mapa(int prefixo) const;

 private:
  static constexpr std::uint32_t kNenhum = 0;

  // The bitmap of its own of `prefixo`, made blank when it had none or
  // shared the full one.
  std::string& Proprio(int prefixo);
  void MarcaSufixos(int prefixo, long de, long ate);
  void MarcaCheio(int prefixo);

  // By prefix: kNenhum, or 1 + the position of its bitmap in `mapas_`.
  std::vector<std::uint32_t> indices_;
  std::vector<std::string> mapas_;
  std::uint32_t cheio_ = kNenhum;  // the shared full bitmap, once made
};

}  // namespace quv
