#include "declaration/unificacao/unificacao_ordem.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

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
  unsigned char* livre = bytes;
  for (const Faixa& faixa : faixas) {
    const std::size_t inicio = std::min(faixa.posicao - 1, registro.size());
    const std::size_t lidos = std::min(faixa.largura, registro.size() - inicio);
    if (lidos == faixa.largura)
      std::memcpy(livre, registro.data() + inicio, faixa.largura);
    else
      std::fill(std::copy_n(registro.data() + inicio, lidos, livre),
                livre + faixa.largura, ' ');
    livre += faixa.largura;
  }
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
std::vector<Trecho> TrechosEmGrupos(const std::vector<LinhaArquivo>& registros,
                                    std::vector<Chave>& pis) {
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
std::vector<std::uint32_t> Ordem(const std::vector<LinhaArquivo>& registros) {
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

// Writes `numero` in the record's sequence field as NumeroComZeros writes
// it there, in one copy and without building a text.
void Numera(LinhaArquivo linha, std::size_t numero) {
  constexpr Faixa kSequencia = registro::kSequencia.atual;
  char digitos[std::numeric_limits<std::size_t>::digits10 + 1];
  const char* fim =
      std::to_chars(std::begin(digitos), std::end(digitos), numero).ptr;
  const auto quantos = static_cast<std::size_t>(fim - digitos);
  char campo[kSequencia.largura];
  const std::size_t zeros =
      kSequencia.largura - std::min(quantos, kSequencia.largura);
  std::fill_n(campo, zeros, '0');
  std::copy_n(digitos, kSequencia.largura - zeros, campo + zeros);
  std::memcpy(linha.data() + kSequencia.posicao - 1, campo, sizeof campo);
}

}  // namespace

LinhasArquivo LinhasOrdenadas(std::string_view registroA,
                              const std::vector<LinhaArquivo>& registros,
                              std::vector<LinhasArquivo> acervo) {
  const Faixa sequencia = registro::kSequencia.atual;
  const std::size_t minimo = sequencia.posicao - 1 + sequencia.largura;
  LinhasArquivo copias;
  copias.push_back(registroA);
  std::vector<LinhaArquivo> linhas;
  linhas.reserve(registros.size() + 1);
  linhas.push_back(copias.back());
  for (std::uint32_t indice : Ordem(registros)) {
    LinhaArquivo linha = registros[indice];
    if (linha.size() < minimo) {
      copias.push_back(AjustaTamanho(linha, minimo));
      linha = copias.back();
    }
    Numera(linha, linhas.size() + 1);
    linhas.push_back(linha);
  }
  acervo.push_back(std::move(copias));
  return {std::move(acervo), std::move(linhas)};
}

}  // namespace quv
