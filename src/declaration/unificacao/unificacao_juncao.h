#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "declaration/conversao/conversao_tabelas.h"
#include "declaration/layout/linhas_arquivo.h"
#include "declaration/unificacao/registros_vistos.h"

// The establishments and records met in the files of a unification, each
// kept once: an establishment by type and identifier (its first record B
// wins), a record C by its employee, movement and occupation, a record X
// when every field is equal.

namespace quv {

// A record C is the same movement as another when establishment,
// employee, movement type, birth, movement date and occupation agree.
struct ChaveMovimento {
  // Hashes the employee's fields of the key, which records of one key share.
  // The establishment is left out: each establishment has its own table.
  static std::size_t Hash(std::string_view registro);
  static bool Iguais(std::string_view a, std::string_view b);
};

// A record X is the same as another when every field is equal.
struct ChaveAcerto {
  static std::size_t Hash(std::string_view registro);
  static bool Iguais(std::string_view a, std::string_view b) { return a == b; }
};

struct EstabelecimentoJuntado {
  // The data of its first record B; empty when only corrections name it.
  std::optional<EstabelecimentoConversao> dados;
  bool repetido = false;  // a record B of it came in more than one place
  // Records C and X in the current layout with a blank sequence, each kept
  // once, in the order met; the key of either holds the establishment.
  RegistrosVistos<ChaveMovimento> movimentos;
  RegistrosVistos<ChaveAcerto> acertos;
};

// Type + identifier (15 characters) to the establishment, in that order.
using EstabelecimentosJuntados = std::map<std::string, EstabelecimentoJuntado>;

class Juncao {
 public:
  // Keeps the lines of a file, whose records are then joined where they
  // lie; answers them. The list of the lines of the file before is
  // dropped.
  LinhasArquivo& GuardaLinhas(LinhasArquivo linhas);

  // A record B of a line of `tamanho`, normalised.
  // Answers the establishment key, which lives as long as the merge: one
  // establishment's key is always the same text.
  const std::string& JuntaRegistroB(std::string_view linha,
                                    std::size_t tamanho);

  // A record C or X of a line of `tamanho` (already of that length) of
  // lines kept here: normalised in place, turned into the current layout
  // and kept unless equal to one kept. Answers the establishment key of
  // the record, as JuntaRegistroB does.
  const std::string& JuntaMovimento(LinhaArquivo linha, std::size_t tamanho);

  const EstabelecimentosJuntados& Estabelecimentos() const {
    return estabelecimentos_;
  }

  // The records B, C and X the unified lines hold at most: one record B
  // for each establishment and the records C and X kept.
  std::size_t Registros() const {
    return estabelecimentos_.size() + movimentos_;
  }

  // Hands over the lines of the files read and the records converted, in
  // which every kept record lies; the establishments keep their views.
  std::vector<LinhasArquivo> EntregaAcervo();

 private:
  // The establishment of a normalised line, added when new.
  EstabelecimentoJuntado& EstabelecimentoDe(std::string_view linha);

  std::deque<LinhasArquivo> arquivos_;  // the lines of every file read
  LinhasArquivo convertidos_;           // old-layout records made current
  EstabelecimentosJuntados estabelecimentos_;
  std::size_t movimentos_ = 0;  // records C and X kept
  // The establishment of the last record joined: a file's records come
  // grouped by establishment.
  EstabelecimentosJuntados::iterator ultimo_ = estabelecimentos_.end();
};

// A kept record C or X in the layout of `tamanho`.
std::string MovimentoNoLayout(std::string_view registro, std::size_t tamanho);

}  // namespace quv
