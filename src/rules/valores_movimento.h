#pragma once

#include <optional>
#include <string_view>

#include "base/relogio.h"
#include "base/texto.h"

// The values of a movement that several rules compare, each read once from
// its text: the dates, the pay and the group of the movement type, with
// the minimum wage and today's date that every movement of a month shares.

namespace quv {

// What the movements of one check share.
struct ValoresDoMes {
  long long salarioMinimo = 0;  // centavos; 0 when the text is not a wage
  Data hoje;
};

// The minimum wage of its stored text ("545,00") and the clock's date.
ValoresDoMes LeValoresDoMes(std::string_view salarioMinimo);

// A numeric field as the rules read it: its form and, when the form is
// zero or a number, the value of its digits (-1 otherwise).
struct NumeroLido {
  FormaNumero forma = FormaNumero::Vazio;
  long long valor = -1;

  // The value of a field that is not blank, not zero and digits only.
  std::optional<long long> Usavel() const {
    if (forma != FormaNumero::Numero || valor < 0) return std::nullopt;
    return valor;
  }
};

NumeroLido LeNumero(std::string_view texto);

struct ValoresMovimento {
  ValoresDoMes mes;
  std::optional<Data> nascimento;  // nullopt when the text is not a date
  std::optional<Data> admissao;
  // The pay in centavos, nullopt when it is blank or not digits only.
  std::optional<long long> remuneracao;
  NumeroLido remuneracaoLida;
  NumeroLido horas;              // weekly hours
  NumeroLido instrucao;          // schooling
  bool tipoAdmissao = false;     // one of kTiposAdmissao
  bool tipoAdmissaoMes = false;  // one of kTiposAdmissaoMes
  bool tipoDemissao = false;     // one of kTiposDemissao
};

ValoresMovimento LeValoresMovimento(const ValoresDoMes& mes,
                                    std::string_view nascimento,
                                    std::string_view admissao,
                                    std::string_view remuneracao,
                                    std::string_view tipoMov,
                                    std::string_view horas = {},
                                    std::string_view instrucao = {});

}  // namespace quv
