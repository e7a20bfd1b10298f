#include "declaration/unificacao/unificacao_ordem.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <span>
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

// So many records ahead of the one in hand are fetched from memory: the
// records lie far apart and are read once on each pass.
constexpr std::size_t kAdiante = 16;

void Antecipa(const std::vector<LinhaArquivo>& registros, std::size_t i) {
  if (i < registros.size()) __builtin_prefetch(registros[i].data());
}

// The runs of the records, put in group order; the runs of a merge come
// mostly in that order already.
std::vector<Trecho> TrechosEmOrdem(const std::vector<LinhaArquivo>& registros) {
  std::vector<Trecho> trechos;
  for (std::uint32_t i = 0; i < registros.size(); ++i) {
    Antecipa(registros, i + kAdiante);
    const Chave grupo = GrupoDe(registros[i]);
    if (trechos.empty() || trechos.back().grupo != grupo)
      trechos.push_back({grupo, i, i});
    trechos.back().fim = i + 1;
  }
  std::stable_sort(
      trechos.begin(), trechos.end(),
      [](const Trecho& a, const Trecho& b) { return a.grupo < b.grupo; });
  return trechos;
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

// The unified lines as they are built: record A, then group after group,
// each sorted by PIS/PASEP and numbered while its records are at hand.
class Ordenacao {
 public:
  Ordenacao(std::string_view registroA, std::size_t registros) {
    copias_.push_back(registroA);
    linhas_.reserve(registros + 1);
    linhas_.push_back(copias_.back());
  }

  // Adds the records of `trechos`, the runs of one group.
  void AcrescentaGrupo(const std::vector<LinhaArquivo>& registros,
                       std::span<const Trecho> trechos) {
    grupo_.clear();
    for (const Trecho& trecho : trechos)
      for (std::uint32_t i = trecho.inicio; i < trecho.fim; ++i) {
        Antecipa(registros, i + kAdiante);
        grupo_.push_back({PisDe(registros[i]), registros[i]});
      }
    auto antes = [](const Registro& a, const Registro& b) {
      return a.pis < b.pis;
    };
    if (!std::is_sorted(grupo_.begin(), grupo_.end(), antes))
      std::stable_sort(grupo_.begin(), grupo_.end(), antes);
    for (const Registro& registro : grupo_) Acrescenta(registro.linha);
  }

  LinhasArquivo Linhas(std::vector<LinhasArquivo> acervo) {
    acervo.push_back(std::move(copias_));
    return {std::move(acervo), std::move(linhas_)};
  }

 private:
  struct Registro {
    Chave pis;
    LinhaArquivo linha;
  };

  // A record too short for its number is blank-filled to hold it.
  void Acrescenta(LinhaArquivo linha) {
    const Faixa sequencia = registro::kSequencia.atual;
    const std::size_t minimo = sequencia.posicao - 1 + sequencia.largura;
    if (linha.size() < minimo) {
      copias_.push_back(AjustaTamanho(linha, minimo));
      linha = copias_.back();
    }
    Numera(linha, linhas_.size() + 1);
    linhas_.push_back(linha);
  }

  LinhasArquivo copias_;
  std::vector<LinhaArquivo> linhas_;
  std::vector<Registro> grupo_;
};

}  // namespace

LinhasArquivo LinhasOrdenadas(std::string_view registroA,
                              const std::vector<LinhaArquivo>& registros,
                              std::vector<LinhasArquivo> acervo) {
  const std::vector<Trecho> trechos = TrechosEmOrdem(registros);
  Ordenacao ordenacao(registroA, registros.size());
  for (std::size_t t = 0; t < trechos.size();) {
    std::size_t fim = t + 1;
    while (fim < trechos.size() && trechos[fim].grupo == trechos[t].grupo)
      ++fim;
    ordenacao.AcrescentaGrupo(registros,
                              std::span(trechos).subspan(t, fim - t));
    t = fim;
  }
  return ordenacao.Linhas(std::move(acervo));
}

}  // namespace quv
