#include "declaration/unificacao/unificacao_ordem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {

namespace {

// Up to 16 bytes of fields packed big-endian into two integers, so that
// comparing them compares the bytes in order; a field beyond the record's
// end reads as blanks.
struct Chave {
  std::uint64_t alta = 0;
  std::uint64_t baixa = 0;
  friend bool operator==(const Chave&, const Chave&) = default;
  friend bool operator<(const Chave& a, const Chave& b) {
    return a.alta != b.alta ? a.alta < b.alta : a.baixa < b.baixa;
  }
};

// The fields of `registro` at `faixas`, packed.
template <std::size_t N>
Chave ChaveDe(std::string_view registro, const Faixa (&faixas)[N]) {
  unsigned char bytes[2 * sizeof(std::uint64_t)] = {};
  std::size_t n = 0;
  for (const Faixa& faixa : faixas)
    for (std::size_t p = faixa.posicao - 1;
         p < faixa.posicao - 1 + faixa.largura; ++p)
      bytes[n++] =
          static_cast<unsigned char>(p < registro.size() ? registro[p] : ' ');
  Chave chave;
  for (std::size_t b = 0; b < sizeof(std::uint64_t); ++b) {
    chave.alta = (chave.alta << 8) | bytes[b];
    chave.baixa = (chave.baixa << 8) | bytes[sizeof(std::uint64_t) + b];
  }
  return chave;
}

// Establishment then record type: the group a record is sorted in.
Chave GrupoDe(std::string_view registro) {
  static constexpr Faixa kFaixas[] = {registro::kChaveEstabelecimento.atual,
                                      registro::kTipo.atual};
  return ChaveDe(registro, kFaixas);
}

Chave PisDe(std::string_view registro) {
  static constexpr Faixa kFaixas[] = {registro_movimento::kPisPasep.atual};
  return ChaveDe(registro, kFaixas);
}

// Records of one group met one after the other.
struct Trecho {
  Chave grupo;
  std::uint32_t inicio = 0;
  std::uint32_t fim = 0;
};

// The runs of the records, and the PIS/PASEP of each in `pis`: each record
// is read once.
std::vector<Trecho> TrechosEmGrupos(
    const std::vector<std::string_view>& registros, std::vector<Chave>& pis) {
  std::vector<Trecho> trechos;
  pis.reserve(registros.size());
  for (std::uint32_t i = 0; i < registros.size(); ++i) {
    Chave grupo = GrupoDe(registros[i]);
    pis.push_back(PisDe(registros[i]));
    if (trechos.empty() || trechos.back().grupo != grupo)
      trechos.push_back({grupo, i, i});
    trechos.back().fim = i + 1;
  }
  return trechos;
}

// Sorts the positions from `inicio` to `fim` by PIS/PASEP, keeping the
// order met among equals.
void OrdenaPorPis(const std::vector<Chave>& pis,
                  std::vector<std::uint32_t>::iterator inicio,
                  std::vector<std::uint32_t>::iterator fim) {
  auto antes = [&pis](std::uint32_t a, std::uint32_t b) {
    return pis[a] < pis[b];
  };
  if (!std::is_sorted(inicio, fim, antes)) std::stable_sort(inicio, fim, antes);
}

// The records' positions in their order: the runs of one group are put in
// group order, then each group's records in PIS/PASEP order. The runs of a
// merge come mostly in group order already, and a group is short.
std::vector<std::uint32_t> Ordem(
    const std::vector<std::string_view>& registros) {
  std::vector<Chave> pis;
  std::vector<Trecho> trechos = TrechosEmGrupos(registros, pis);
  std::stable_sort(
      trechos.begin(), trechos.end(),
      [](const Trecho& a, const Trecho& b) { return a.grupo < b.grupo; });
  std::vector<std::uint32_t> ordem;
  ordem.reserve(registros.size());
  for (std::size_t t = 0; t < trechos.size();) {
    const auto inicioGrupo = static_cast<std::ptrdiff_t>(ordem.size());
    const Chave grupo = trechos[t].grupo;
    for (; t < trechos.size() && trechos[t].grupo == grupo; ++t)
      for (std::uint32_t i = trechos[t].inicio; i < trechos[t].fim; ++i)
        ordem.push_back(i);
    OrdenaPorPis(pis, ordem.begin() + inicioGrupo, ordem.end());
  }
  return ordem;
}

}  // namespace

LinhasArquivo LinhasOrdenadas(std::string_view registroA,
                              const std::vector<std::string_view>& registros) {
  const Faixa sequencia = registro::kSequencia.atual;
  const std::size_t minimo = sequencia.posicao - 1 + sequencia.largura;
  std::vector<std::string_view> textos;
  textos.reserve(registros.size() + 1);
  textos.push_back(registroA);
  for (std::uint32_t indice : Ordem(registros))
    textos.push_back(registros[indice]);
  // Record A keeps its length; a record gets room for its number.
  auto tamanhoDe = [&](std::size_t i) {
    return i == 0 ? textos[i].size() : std::max(textos[i].size(), minimo);
  };
  std::size_t total = 0;
  for (std::size_t i = 0; i < textos.size(); ++i) total += tamanhoDe(i);
  auto conteudo = std::make_unique_for_overwrite<char[]>(total);
  std::vector<LinhaArquivo> linhas;
  linhas.reserve(textos.size());
  char* livre = conteudo.get();
  for (std::size_t i = 0; i < textos.size(); ++i) {
    const std::size_t tamanho = tamanhoDe(i);
    std::fill(std::copy(textos[i].begin(), textos[i].end(), livre),
              livre + tamanho, ' ');
    linhas.emplace_back(livre, tamanho);
    livre += tamanho;
    if (i > 0)
      Escreve(linhas.back(), sequencia,
              NumeroComZeros(static_cast<long long>(i) + 1, sequencia.largura));
  }
  return {std::move(conteudo), std::move(linhas)};
}

}  // namespace quv
