#include "declaration/unificacao/unificacao_ordem.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <cstring>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {

namespace {

// Establishment, record type and PIS/PASEP of a record packed big-endian
// into integers, so that comparing them compares the fields' bytes in that
// order; a field beyond the record's end reads as blanks.
struct ChaveOrdem {
  std::array<std::uint64_t, 4> partes{};
  auto operator<=>(const ChaveOrdem&) const = default;
};

struct Posicionado {
  ChaveOrdem chave;
  std::uint32_t indice = 0;
};

// Copies the field of `registro` at `faixa` to `destino`, blank-filled.
char* CopiaCampo(std::string_view registro, Faixa faixa, char* destino) {
  std::string_view trecho = TrechoDe(registro, faixa);
  std::memcpy(destino, trecho.data(), trecho.size());
  std::memset(destino + trecho.size(), ' ', faixa.largura - trecho.size());
  return destino + faixa.largura;
}

ChaveOrdem ChaveDe(std::string_view registro) {
  unsigned char bytes[sizeof(ChaveOrdem::partes)] = {};
  char* fim = reinterpret_cast<char*>(bytes);
  fim = CopiaCampo(registro, registro::kChaveEstabelecimento.atual, fim);
  fim = CopiaCampo(registro, registro::kTipo.atual, fim);
  CopiaCampo(registro, registro_movimento::kPisPasep.atual, fim);
  ChaveOrdem chave;
  for (std::size_t p = 0; p < chave.partes.size(); ++p)
    for (std::size_t b = 0; b < sizeof(std::uint64_t); ++b)
      chave.partes[p] = (chave.partes[p] << 8) | bytes[p * 8 + b];
  return chave;
}

// The records' positions in their order. Records met already in order, as
// a merge mostly leaves them, are not sorted again.
std::vector<Posicionado> Ordem(const std::vector<std::string_view>& registros) {
  std::vector<Posicionado> ordem(registros.size());
  for (std::size_t i = 0; i < registros.size(); ++i)
    ordem[i] = {ChaveDe(registros[i]), static_cast<std::uint32_t>(i)};
  auto antes = [](const Posicionado& a, const Posicionado& b) {
    return a.chave < b.chave;
  };
  if (!std::is_sorted(ordem.begin(), ordem.end(), antes))
    std::stable_sort(ordem.begin(), ordem.end(), antes);
  return ordem;
}

}  // namespace

std::vector<std::string> LinhasOrdenadas(
    std::string registroA, const std::vector<std::string_view>& registros) {
  std::vector<std::string> linhas;
  linhas.reserve(registros.size() + 1);
  linhas.push_back(std::move(registroA));
  const Faixa sequencia = registro::kSequencia.atual;
  for (const Posicionado& p : Ordem(registros)) {
    std::string& linha = linhas.emplace_back(registros[p.indice]);
    Escreve(linha, sequencia,
            NumeroComZeros(static_cast<long long>(linhas.size()),
                           sequencia.largura));
  }
  return linhas;
}

}  // namespace quv
