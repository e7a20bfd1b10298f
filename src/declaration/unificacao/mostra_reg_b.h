#pragma once

#include <string>

#include "base/literal_cp1252.h"

// The first-day confirmation of an establishment declared in more than one
// unified file, without its window: the values shown and the check of the
// number of employees on the first day.

namespace quv {

// What the dialog shows: the establishment's data, its number of employees
// on the first day (text) and its admissions and dismissals.
struct DadosRegB {
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string cep;
  std::string uf;
  std::string primeiroDia;
  int admitidos = 0;
  int desligados = 0;
};

// The first-day message of a number the movements make negative.
inline constexpr const char* kPrimeiroDiaIncompativel =
    "O 1º dia informado incompatível com as informações\rde "_cp
    "admissão e desligamento."_cp;

// The answer of the check: the number zero-filled to 5 as the field shows it
// afterwards, and the refusal message (empty when accepted).
struct ConferenciaPrimeiroDia {
  std::string numero;
  std::string mensagem;
};

// Checks the first-day field: its trimmed text zero-filled to 5 is refused
// when first day + admissions - dismissals is below zero, and also when it
// is not a number (places left blank between its digits).
ConferenciaPrimeiroDia ConferePrimeiroDia(const std::string& campo,
                                          const DadosRegB& dados);

// Admissions plus dismissals, as "Total Mov.:  " shows them.
int TotalMovimentos(const DadosRegB& dados);

}  // namespace quv
