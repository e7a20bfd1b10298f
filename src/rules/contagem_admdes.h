#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Balance of admissions and dismissals of one employee in one occupation of
// an establishment: an employee is not admitted twice without a dismissal
// between, nor dismissed twice without an admission.

namespace quv {

// Counts of one key; `sequencia` is the sequence number of the first
// record met, `cbo` the occupation of the key.
struct TContaADMDES {
  std::string sequencia;
  std::string cbo;
  int admissoes = 0;
  int demissoes = 0;
};

// Counters keyed by identifier type + identifier + PIS/PASEP + CBO. The
// analyser or the movement register owns it.
using ListaContaAdmDes = std::unordered_map<std::string, TContaADMDES>;

// A counter left unbalanced: error 195 against the record of `sequencia`,
// with its explanation text (Windows-1252) and the key's establishment and
// PIS/PASEP.
struct ErroAdmDes {
  std::string sequencia;
  std::string texto;
  std::string tipo;
  std::string identificador;
  std::string pis;
};

// Counts one movement (an admission when `tipoMov` is an admission type,
// otherwise a dismissal). A PIS/PASEP of eleven zeros is not counted. When
// `substitui`, the movement replaces one of the other kind, whose count
// goes down. Answers 195 when the key's counts now differ by 2 or more,
// else 0; a new key always answers 0.
int ContaAdmDes(std::string_view tipo, std::string_view identificador,
                std::string_view pis, bool substitui, ListaContaAdmDes& lista,
                std::string_view sequencia, std::string_view cbo,
                std::string_view tipoMov);

// The errors to record for every counter whose counts differ by more than
// one, in key order; empties the list.
std::vector<ErroAdmDes> ListaAdmDes(ListaContaAdmDes& lista);

}  // namespace quv
