#pragma once

#include <string>

#include "data/banco.h"
#include "data/sequencia.h"
#include "rules/digitos.h"

// What the movement windows' tests start from: one establishment of
// 03/2010 (first-day stock 2) written straight into its tables.

namespace teste {

// The PIS/PASEP that completes ten digits with a valid check digit; empty
// when none does.
inline std::string PISValido(const std::string& dez) {
  for (char d = '0'; d <= '9'; ++d) {
    std::string pis = dez + d, dv;
    if (quv::DVPISValido(pis, dv)) return pis;
  }
  return {};
}

inline void CadastraPadariaDeMarco(quv::Banco& banco) {
  banco.Executa(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL, CEP, UF) VALUES (?, '1', '11222333000181', "
      "'PADARIA BOM PAO', '01001000', 'SP')",
      {quv::ProximoNumReg(banco, "QUVESTABCAD")});
  banco.Executa(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (?, 201003, '1', '11222333000181', 2, 0, 0, '2', "
      "'1')",
      {quv::ProximoNumReg(banco, "QUVESTABESTQ")});
}

}  // namespace teste
