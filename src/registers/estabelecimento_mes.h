#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/banco.h"

// What the master-detail registers show of the establishment in hand: its
// register row and its stock row of the competência in force.

namespace quv {

struct EstabelecimentoMes {
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string cep;
  std::string uf;
  bool temEstoque = false;  // a stock row exists in the competência
  std::int64_t estoqueInicial = 0;
  std::int64_t totalAdm = 0;
  std::int64_t totalDesl = 0;
  std::int64_t estoqueFinal = 0;
  std::string primeiraDecla;
  std::string alteracao;
  bool autorizado = false;  // it is the declarant (QuvD00) itself
};

// The establishment of the type and 14-character identifier, or nullopt
// when QUVESTABCAD has no such row. Texts are Windows-1252. Throws
// ErroBanco.
std::optional<EstabelecimentoMes> LeEstabelecimentoMes(
    Banco& banco, int competencia, const std::string& tipo,
    const std::string& identificador);

// Marks the establishment's stock row of the competência as changed
// (ALTERACAO "2") when it stands unchanged ("1"); a closing ("3") stays.
// Throws ErroBanco.
void MarcaEstabelecimentoAlterado(Banco& banco, int competencia,
                                  const std::string& tipo,
                                  const std::string& identificador);

}  // namespace quv
