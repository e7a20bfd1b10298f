#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/QuvDataModule.h"
#include "params/parametros_sistema.h"

// "Pendências do Mês": everything that generating the DOVRA file of the
// competência in force would refuse or warn about, grouped by
// establishment, each with what to do. The list comes from the
// generator's and the analyser's own checks, run on the month's lines in a
// transaction that is rolled back: the data folder is left as it was.
// Texts are Windows-1252.

namespace quv {

// Whether the item stops the generation or only asks for a confirmation.
enum class GravidadePendencia { Impede, Aviso };

// The register where the item is fixed.
enum class DestinoPendencia {
  Parametros,
  Estabelecimento,
  Movimento,
  Acerto,
  Nenhum,
};

struct Pendencia {
  GravidadePendencia gravidade = GravidadePendencia::Impede;
  DestinoPendencia destino = DestinoPendencia::Nenhum;
  std::string tipo;           // of the establishment; empty: the declarant
  std::string identificador;  // digits
  std::string pis;            // of the movement or correction, when one
  std::string descricao;      // what is wrong
  std::string acao;           // what to do, and where
};

// The items of one establishment, or of the declarant (empty key).
struct GrupoPendencias {
  std::string tipo;
  std::string identificador;
  std::string titulo;  // "CNPJ: 11.222.333/0001-81 - RAZÃO SOCIAL"
  std::vector<Pendencia> itens;
};

struct Pendencias {
  std::string competencia;              // MM/AAAA
  std::vector<GrupoPendencias> grupos;  // the declarant first, then by key

  bool Vazia() const { return grupos.empty(); }
  std::size_t Total() const;
  bool Impede() const;  // some item stops the generation
  // "Pendências da competência 03/2010: 4.", or that nothing is pending.
  std::string Resumo() const;
};

// The pending items of the competência in force of `parametros`. Leaves
// the database as it found it; throws ErroBanco when it cannot be read.
Pendencias ListaPendencias(TDataMod& dados,
                           const ParametrosSistema& parametros);

// Groups loose items by establishment: the declarant's first, then by
// type and identifier, each group titled with the register's corporate
// name when the establishment is registered.
std::vector<GrupoPendencias> AgrupaPendencias(Banco& banco,
                                              std::vector<Pendencia> itens);

}  // namespace quv
