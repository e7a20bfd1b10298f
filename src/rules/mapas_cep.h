#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

  // Bitmaps made ahead: `indices`, read in place and so kept alive by the
  // caller, gives by prefix (kPrefixos of them) 0 or 1 + the number of its
  // bitmap in `bytes` (kBytesMapa bytes each); `cheio` numbers the full
  // bitmap the whole prefixes share, 0 when none.
  static MapasCEP Prontos(const std::uint32_t* indices, std::string_view bytes,
                          std::uint32_t cheio);

 private:
  static constexpr std::uint32_t kNenhum = 0;

  // The index by prefix: the own one once a prefix changed, else the one
  // made ahead; null when there is none.
  const std::uint32_t* Indices() const;
  // The own index, copied from the one made ahead at the first change.
  std::vector<std::uint32_t>& IndicesProprios();

  // The bitmap of its own of `prefixo`, made blank when it had none or
  // shared the full one.
  std::string& Proprio(int prefixo);
  void MarcaSufixos(int prefixo, long de, long ate);
  void MarcaCheio(int prefixo);

  // By prefix: kNenhum, or 1 + the position of its bitmap in `mapas_`.
  std::vector<std::uint32_t> indices_;
  const std::uint32_t* prontos_ = nullptr;  // the index made ahead
  std::vector<std::string> mapas_;
  std::uint32_t cheio_ = kNenhum;  // the shared full bitmap, once made
};

}  // namespace quv
