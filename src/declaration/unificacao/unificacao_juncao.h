#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "declaration/conversao/conversao_tabelas.h"

// The establishments and records met in the files of a unification, each
// kept once: an establishment by type and identifier (its first record B
// wins), a record C by its employee, movement and occupation, a record X
// when every field is equal.

namespace quv {

struct EstabelecimentoJuntado {
  // The data of its first record B; empty when only corrections name it.
  std::optional<EstabelecimentoConversao> dados;
  bool repetido = false;  // a record B of it came in more than one place
  // Records C and X in the current layout with a blank sequence, in the
  // order met.
  std::vector<const std::string*> movimentos;
  std::vector<const std::string*> acertos;
};

// Type + identifier (15 characters) to the establishment, in that order.
using EstabelecimentosJuntados = std::map<std::string, EstabelecimentoJuntado>;

class Juncao {
 public:
  // A record B of a line of `tamanho`, normalised.
  // Answers the establishment key.
  std::string JuntaRegistroB(const std::string& linha, std::size_t tamanho);

  // A record C or X of a line of `tamanho` (already of that length):
  // normalised, turned into the current layout and kept unless equal to
  // one kept. Answers the establishment key of the record.
  std::string JuntaMovimento(std::string linha, std::size_t tamanho);

  const EstabelecimentosJuntados& Estabelecimentos() const {
    return estabelecimentos_;
  }

 private:
  std::deque<std::string> registros_;  // stable storage of C and X
  std::unordered_set<std::string> chavesMovimento_;
  std::unordered_set<std::string_view> acertosVistos_;
  EstabelecimentosJuntados estabelecimentos_;
};

// A kept record C or X in the layout of `tamanho`.
std::string MovimentoNoLayout(const std::string& registro, std::size_t tamanho);

}  // namespace quv
