#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/banco.h"
#include "registers/campos_movimento.h"

// The rows of QUVMOVCAD and QUVCADACERTO as the registers read and write
// them. Texts are Windows-1252; every value is bound and every column and
// order comes from the fixed lists of this file.

namespace quv {

// One movement or correction with the description and class ("1"
// admission, "2" dismissal) of its movement type.
struct LinhaMovimento {
  std::int64_t numReg = 0;
  int competencia = 0;  // COMPETENCIA, aaaamm
  TextosMovimento campos;
  std::string descricao;
  std::string classe;
  // COMPETENCIA as "mm/aaaa".
  std::string CompetenciaMesAno() const;
  const std::string& operator[](CampoMov campo) const { return campos[campo]; }
};

// The columns of the registers' list; a click on a title sorts by it.
enum class ColunaLista {
  Competencia,
  PISPASEP,
  Nome,
  TipoMovimentacao,
  CBO,
  DataAdmissao,
  DiaDesligamento,
};

// The order of the list: by name at first; a click on the column in use
// toggles descending order, on another sorts by it ascending.
class OrdemLista {
 public:
  void Clica(ColunaLista coluna);
  ColunaLista Coluna() const { return coluna_; }
  bool Decrescente() const { return decrescente_; }

 private:
  ColunaLista coluna_ = ColunaLista::Nome;
  bool decrescente_ = false;
};

// Which rows ListaMovimentos reads: one establishment's rows of the
// competência (COMPETENCIA for movements, COMPTDECL for corrections) and,
// when `pis` is not blank, of one employee.
struct FiltroMovimentos {
  std::string tipo;
  std::string identificador;
  std::string pis;
  int competencia = 0;
};

std::vector<LinhaMovimento> ListaMovimentos(Banco& banco, TipoCadastro tabela,
                                            const FiltroMovimentos& filtro,
                                            const OrdemLista& ordem = {});

// The row of the NUMREG, or nullopt.
std::optional<LinhaMovimento> LeMovimento(Banco& banco, TipoCadastro tabela,
                                          std::int64_t numReg);

// Where a row belongs: its establishment and, for a correction, the
// competência in force it is declared with.
struct DestinoMovimento {
  std::string tipo;
  std::string identificador;
  int competencia = 0;           // COMPETENCIA
  int competenciaDeclarada = 0;  // COMPTDECL of a correction
};

// Inserts the row (numReg given by the caller) or, when `novo` is false,
// updates the row of its NUMREG. A blank dismissal day is stored as null.
// Throws ErroBanco.
void GravaMovimento(Banco& banco, TipoCadastro tabela,
                    const LinhaMovimento& linha,
                    const DestinoMovimento& destino, bool novo);

// Deletes the row of the NUMREG; false when there was none. Throws
// ErroBanco.
bool ExcluiMovimento(Banco& banco, TipoCadastro tabela, std::int64_t numReg);

}  // namespace quv
