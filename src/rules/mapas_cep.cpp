/*
 * Marks CEP ranges into per-prefix bitmaps and reads them back. A prefix is found through an index
 * that is either borrowed from the bitmaps made ahead (`prontos_`) or owned (`indices_`). The
 * first change copies the borrowed index into the owned one. A prefix covered whole points at the
 * one shared full bitmap. A prefix covered in part gets a bitmap of its own through Proprio.
 */
#include "rules/mapas_cep.h"

#include <algorithm>
#include <utility>

namespace quv {

namespace {

constexpr long kSufixos = 1000;

// Sets the bit of one three-digit suffix.
void MarcaSufixo(std::string& mapa, long sufixo) {
  // Suffix 10 sets bit 2 of byte 1.
  mapa[sufixo / 8] = static_cast<char>(
      static_cast<unsigned char>(mapa[sufixo / 8]) | (1u << (sufixo % 8)));
}

}  // namespace

void MapasCEP::MarcaFaixa(long inicio, long fim) {
  fim = std::min(fim, static_cast<long>(kPrefixos) * kSufixos - 1);
  if (inicio < 0 || inicio > fim) return;
  // Each prefix the range touches is handled on its own. For 12345500 to 12347099, prefix 12345
  // marks suffixes 500 to 999, 12346 becomes full, and 12347 marks suffixes 0 to 99.
  for (long prefixo = inicio / kSufixos; prefixo <= fim / kSufixos; ++prefixo) {
    const long de = std::max(inicio, prefixo * kSufixos) % kSufixos;
    const long ate =
        std::min(fim, prefixo * kSufixos + kSufixos - 1) % kSufixos;
    if (de == 0 && ate == kSufixos - 1)
      MarcaCheio(static_cast<int>(prefixo));
    else
      MarcaSufixos(static_cast<int>(prefixo), de, ate);
  }
}

void MapasCEP::Define(int prefixo, std::string mapa) {
  if (prefixo < 0 || prefixo >= kPrefixos) return;
  if (mapa.empty()) {
    // With no index yet there is nothing to clear.
    if (Indices() != nullptr) IndicesProprios()[prefixo] = kNenhum;
    return;
  }
  Proprio(prefixo) = std::move(mapa);
}

const std::string* MapasCEP::Mapa(int prefixo) const {
  const std::uint32_t* indices = Indices();
  if (prefixo < 0 || prefixo >= kPrefixos || indices == nullptr ||
      indices[prefixo] == kNenhum)
    return nullptr;
  // Index values are 1 + the position, so kNenhum (0) can mean no bitmap.
  return &mapas_[indices[prefixo] - 1];
}

MapasCEP MapasCEP::Prontos(const std::uint32_t* indices, std::string_view bytes,
                           std::uint32_t cheio) {
  MapasCEP mapas;
  mapas.prontos_ = indices;
  // A trailing piece shorter than kBytesMapa is dropped.
  for (std::size_t inicio = 0; inicio + kBytesMapa <= bytes.size();
       inicio += kBytesMapa)
    mapas.mapas_.emplace_back(bytes.substr(inicio, kBytesMapa));
  mapas.cheio_ = cheio;
  return mapas;
}

const std::uint32_t* MapasCEP::Indices() const {
  return indices_.empty() ? prontos_ : indices_.data();
}

std::vector<std::uint32_t>& MapasCEP::IndicesProprios() {
  // The copy keeps the borrowed numbering, which stays valid because `mapas_` holds the ready
  // bitmaps in the same order.
  if (indices_.empty() && prontos_ != nullptr)
    indices_.assign(prontos_, prontos_ + kPrefixos);
  else if (indices_.empty())
    indices_.resize(kPrefixos, kNenhum);
  return indices_;
}

std::string& MapasCEP::Proprio(int prefixo) {
  std::uint32_t& indice = IndicesProprios()[prefixo];
  // A prefix that was on the shared full bitmap gets a blank one of its own, so writing into it
  // never touches the other prefixes.
  if (indice == kNenhum || indice == cheio_) {
    mapas_.emplace_back(kBytesMapa, '\0');
    indice = static_cast<std::uint32_t>(mapas_.size());
  }
  return mapas_[indice - 1];
}

// Sets the bits of the suffixes `de` to `ate`, whole bytes at once.
void MapasCEP::MarcaSufixos(int prefixo, long de, long ate) {
  const std::uint32_t* indices = Indices();
  // A full prefix already has every bit set.
  if (indices != nullptr && cheio_ != kNenhum && indices[prefixo] == cheio_)
    return;
  std::string& mapa = Proprio(prefixo);
  // These loops set single bits up to a byte boundary, then whole bytes, then the remaining bits.
  // For 5 to 30 that is bits 5 to 7, bytes 1 and 2, then bits 24 to 30.
  for (; de <= ate && de % 8 != 0; ++de) MarcaSufixo(mapa, de);
  for (; de + 7 <= ate; de += 8) mapa[de / 8] = static_cast<char>(0xFF);
  for (; de <= ate; ++de) MarcaSufixo(mapa, de);
}

void MapasCEP::MarcaCheio(int prefixo) {
  std::vector<std::uint32_t>& indices = IndicesProprios();
  // The full bitmap is made once and is then shared by every whole prefix.
  if (cheio_ == kNenhum) {
    mapas_.emplace_back(kBytesMapa, static_cast<char>(0xFF));
    cheio_ = static_cast<std::uint32_t>(mapas_.size());
  }
  indices[prefixo] = cheio_;
}

}  // namespace quv
