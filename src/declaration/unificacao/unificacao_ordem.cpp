#include "declaration/unificacao/unificacao_ordem.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

#include "base/em_paralelo.h"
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
// records lie far apart and are read once.
constexpr std::size_t kAdiante = 32;

// The record's fields the order reads and the numbering writes, which may
// straddle two cache lines: both ends are fetched.
void Antecipa(const std::vector<LinhaArquivo>& registros, std::size_t i) {
  constexpr Faixa kSequencia = registro::kSequencia.atual;
  constexpr Faixa kPis = registro_movimento::kPisPasep.atual;
  static_assert(kSequencia.posicao < kPis.posicao);
  if (i >= registros.size()) return;
  const char* linha = registros[i].data();
  __builtin_prefetch(linha + kSequencia.posicao - 1, 1);
  __builtin_prefetch(linha + kPis.posicao + kPis.largura - 2, 1);
}

// The runs starting at `inicios`, each with the group of its first record.
std::vector<Trecho> Trechos(const std::vector<LinhaArquivo>& registros,
                            const std::vector<std::uint32_t>& inicios) {
  std::vector<Trecho> trechos;
  trechos.reserve(inicios.size());
  for (std::size_t t = 0; t < inicios.size(); ++t) {
    const auto fim = t + 1 < inicios.size()
                         ? inicios[t + 1]
                         : static_cast<std::uint32_t>(registros.size());
    trechos.push_back({GrupoDe(registros[inicios[t]]), inicios[t], fim});
  }
  return trechos;
}

// Puts the runs in group order, moving their records with them; the runs
// of a merge come mostly in that order already, and then nothing moves.
void PoeEmOrdemDeGrupo(std::vector<LinhaArquivo>& registros,
                       std::vector<Trecho>& trechos) {
  auto antes = [](const Trecho& a, const Trecho& b) {
    return a.grupo < b.grupo;
  };
  if (std::is_sorted(trechos.begin(), trechos.end(), antes)) return;
  std::stable_sort(trechos.begin(), trechos.end(), antes);
  std::vector<LinhaArquivo> ordenados;
  ordenados.reserve(registros.capacity());
  for (Trecho& trecho : trechos) {
    const auto inicio = static_cast<std::uint32_t>(ordenados.size());
    ordenados.insert(ordenados.end(), registros.begin() + trecho.inicio,
                     registros.begin() + trecho.fim);
    trecho = {trecho.grupo, inicio,
              static_cast<std::uint32_t>(ordenados.size())};
  }
  registros = std::move(ordenados);
}

// Writes `numero` in the record's sequence field as NumeroComZeros writes
// it there, without building a text: a number that fits is written digit
// by digit from the right; a longer one keeps its first digits.
void Numera(LinhaArquivo linha, std::size_t numero) {
  constexpr Faixa kSequencia = registro::kSequencia.atual;
  char* campo = linha.data() + kSequencia.posicao - 1;
  constexpr std::size_t kCabe = [] {
    std::size_t limite = 1;
    for (std::size_t i = 0; i < kSequencia.largura; ++i) limite *= 10;
    return limite;
  }();
  if (numero < kCabe) {
    for (std::size_t i = kSequencia.largura; i-- > 0; numero /= 10)
      campo[i] = static_cast<char>('0' + numero % 10);
    return;
  }
  char digitos[std::numeric_limits<std::size_t>::digits10 + 1];
  std::to_chars(std::begin(digitos), std::end(digitos), numero);
  std::memcpy(campo, digitos, kSequencia.largura);
}

// The records below which numbering is not split in two halves: the
// second thread costs more than the half it spares.
constexpr std::size_t kMinimoPorMetade = 8192;

// Sorts each group of records by PIS/PASEP, keeping the order met among
// equals, and numbers its records while they are at hand.
class Numeracao {
 public:
  // The records from `inicio` to `fim`, one group, numbered from `numero`.
  void NumeraGrupo(std::vector<LinhaArquivo>& registros, std::size_t inicio,
                   std::size_t fim, std::size_t numero) {
    grupo_.clear();
    for (std::size_t i = inicio; i < fim; ++i) {
      Antecipa(registros, i + kAdiante);
      grupo_.push_back({PisDe(registros[i]), registros[i]});
    }
    auto antes = [](const Registro& a, const Registro& b) {
      return a.pis < b.pis;
    };
    if (!std::is_sorted(grupo_.begin(), grupo_.end(), antes))
      std::stable_sort(grupo_.begin(), grupo_.end(), antes);
    for (const Registro& registro : grupo_)
      registros[inicio++] = Numerada(registro.linha, numero++);
  }

  // The groups that start in the records [inicio, fim), each of the runs
  // of `trechos` of one group; record A takes number 1.
  void NumeraGrupos(std::vector<LinhaArquivo>& registros,
                    const std::vector<Trecho>& trechos, std::size_t inicio,
                    std::size_t fim) {
    auto t = std::partition_point(
        trechos.begin(), trechos.end(),
        [&](const Trecho& trecho) { return trecho.inicio < inicio; });
    // A group that starts before `inicio` is the other half's.
    while (t != trechos.end() && t != trechos.begin() &&
           std::prev(t)->grupo == t->grupo)
      ++t;
    while (t != trechos.end() && t->inicio < fim) {
      auto ultimo = t;
      while (std::next(ultimo) != trechos.end() &&
             std::next(ultimo)->grupo == t->grupo)
        ++ultimo;
      NumeraGrupo(registros, t->inicio, ultimo->fim, t->inicio + 2);
      t = std::next(ultimo);
    }
  }

  // Record A and the records too short for their number.
  LinhasArquivo& Copias() { return copias_; }

 private:
  struct Registro {
    Chave pis;
    LinhaArquivo linha;
  };

  // A record too short for its number is blank-filled to hold it.
  LinhaArquivo Numerada(LinhaArquivo linha, std::size_t numero) {
    const Faixa sequencia = registro::kSequencia.atual;
    const std::size_t minimo = sequencia.posicao - 1 + sequencia.largura;
    if (linha.size() < minimo) {
      copias_.push_back(AjustaTamanho(linha, minimo));
      linha = copias_.back();
    }
    Numera(linha, numero);
    return linha;
  }

  LinhasArquivo copias_;
  std::vector<Registro> grupo_;
};

}  // namespace

LinhasArquivo LinhasOrdenadas(std::string_view registroA,
                              std::vector<LinhaArquivo> registros,
                              const std::vector<std::uint32_t>& inicios,
                              std::vector<LinhasArquivo> acervo) {
  std::vector<Trecho> trechos = Trechos(registros, inicios);
  PoeEmOrdemDeGrupo(registros, trechos);
  // Each group is numbered from where it lies, so the groups that start in
  // either half of the records are numbered at once, each half keeping its
  // own copies.
  Numeracao primeira;
  Numeracao segunda;
  EmDuasMetades(registros.size(), kMinimoPorMetade,
                [&](std::size_t inicio, std::size_t fim) {
                  Numeracao& numeracao = inicio == 0 ? primeira : segunda;
                  numeracao.NumeraGrupos(registros, trechos, inicio, fim);
                });
  LinhasArquivo& copias = primeira.Copias();
  copias.push_back(registroA);
  registros.insert(registros.begin(), copias.back());
  acervo.push_back(std::move(copias));
  acervo.push_back(std::move(segunda.Copias()));
  return {std::move(acervo), std::move(registros)};
}

}  // namespace quv
