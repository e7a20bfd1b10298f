#include "rules/mapas_cep.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace quv {
namespace {

// The eight-digit CEPs a set of maps holds among `de` to `ate`.
std::set<long> Marcados(const MapasCEP& mapas, long de, long ate) {
  std::set<long> ceps;
  for (long cep = de; cep <= ate; ++cep) {
    const std::string* mapa = mapas.Mapa(static_cast<int>(cep / 1000));
    const long sufixo = cep % 1000;
    if (mapa != nullptr &&
        (static_cast<unsigned char>((*mapa)[sufixo / 8]) >> (sufixo % 8)) & 1)
      ceps.insert(cep);
  }
  return ceps;
}

std::set<long> Intervalos(const std::vector<std::pair<long, long>>& faixas) {
  std::set<long> ceps;
  for (auto [de, ate] : faixas)
    for (long cep = de; cep <= ate; ++cep) ceps.insert(cep);
  return ceps;
}

TEST(MapasCEP, FaixasMarcamCadaCEPUmaVez) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<long, long>> faixas;
  } casos[] = {
      {"dentro de um prefixo", {{1001011, 1001011}, {1001500, 1001517}}},
      {"prefixos inteiros e pontas", {{1000995, 1004003}}},
      {"parcial e depois inteiro", {{1001100, 1001200}, {1000000, 1002999}}},
      {"inteiro e depois parcial", {{1000000, 1002999}, {1001100, 1001200}}},
      {"parciais somadas", {{1001000, 1001009}, {1001990, 1001999}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    MapasCEP mapas;
    for (auto [de, ate] : caso.faixas) mapas.MarcaFaixa(de, ate);
    EXPECT_EQ(Marcados(mapas, 999000, 1005999), Intervalos(caso.faixas));
    EXPECT_EQ(mapas.Mapa(999), nullptr);
    EXPECT_EQ(mapas.Mapa(1005), nullptr);
  }
}

TEST(MapasCEP, LimitesEDefinicao) {
  MapasCEP mapas;
  EXPECT_EQ(mapas.Mapa(1001), nullptr);
  mapas.MarcaFaixa(99999990, 123456789);  // cut at the last CEP
  mapas.MarcaFaixa(-5, 10);               // refused
  EXPECT_EQ(Marcados(mapas, 99999980, 99999999),
            Intervalos({{99999990, 99999999}}));
  EXPECT_EQ(mapas.Mapa(0), nullptr);
  EXPECT_EQ(mapas.Mapa(-1), nullptr);
  EXPECT_EQ(mapas.Mapa(MapasCEP::kPrefixos), nullptr);
  mapas.MarcaFaixa(2000000, 2000999);
  const std::string proprio(MapasCEP::kBytesMapa, '\x01');
  mapas.Define(2000, proprio);
  EXPECT_EQ(*mapas.Mapa(2000), proprio);
  mapas.Define(2000, "");
  EXPECT_EQ(mapas.Mapa(2000), nullptr);
}

// Maps made ahead are read in place; a change copies their index first,
// so the table made ahead stays as it was, and a whole prefix stays whole
// when another shares its bitmap.
TEST(MapasCEP, ProntosMudamSemTocarNoIndiceFeito) {
  std::vector<std::uint32_t> indices(MapasCEP::kPrefixos, 0);
  indices[1] = indices[2] = 1;  // whole prefixes, sharing the full bitmap
  indices[3] = 2;               // suffixes 000 to 007 only
  const std::string bytes = std::string(MapasCEP::kBytesMapa, '\xFF') + '\xFF' +
                            std::string(MapasCEP::kBytesMapa - 1, '\0');
  const std::vector<std::uint32_t> feito = indices;
  MapasCEP mapas = MapasCEP::Prontos(indices.data(), bytes, 1);
  EXPECT_EQ(Marcados(mapas, 0, 3999), Intervalos({{1000, 2999}, {3000, 3007}}));
  mapas.MarcaFaixa(3500, 3500);
  mapas.MarcaFaixa(2100, 2200);  // already whole
  mapas.Define(2, "");
  const MapasCEP copia = mapas;
  EXPECT_EQ(Marcados(copia, 0, 3999),
            Intervalos({{1000, 1999}, {3000, 3007}, {3500, 3500}}));
  EXPECT_EQ(indices, feito);
}

}  // namespace
}  // namespace quv
