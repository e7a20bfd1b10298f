/*
 * Test helpers that write establishments straight into the tables, read back the totals of a stock
 * row, and finish digit strings with a check digit. InsereEstabelecimento always adds the
 * QUVESTABCAD row and adds the QUVESTABESTQ row only for a non-negative stock. Each row takes its
 * NUMREG from ProximoNumReg for its own table. PISValido and CEIValido try each final digit in
 * turn and keep the first that the matching rule accepts.
 */
#include "registers/cadastro_teste.h"

#include "data/sequencia.h"
#include "rules/digitos.h"

namespace quv::teste {

void InsereEstabelecimento(Banco& banco, const std::string& tipo,
                           const std::string& identificador, int competencia,
                           std::int64_t estoque, const std::string& alteracao) {
  // Only the type and identifier vary; name, address and CNAE are fixed, so tests tell
  // establishments apart by identifier alone.
  banco.Executa(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, CNAE) VALUES (?, ?, ?, "
      "'PADARIA BOM PAO', 'RUA DAS FLORES, 10', 'CENTRO', '01001000', 'SP', "
      "'4721102')",
      {ProximoNumReg(banco, "QUVESTABCAD"), tipo, identificador});
  // A negative stock leaves the establishment registered but with no stock row for the
  // competência.
  if (estoque < 0) return;
  // TOTALADM and TOTALDESL start at zero and PRIMEIRADECLA is fixed at '2'.
  banco.Executa(
      "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
      "ALTERACAO) VALUES (?, ?, ?, ?, ?, 0, 0, '2', ?)",
      {ProximoNumReg(banco, "QUVESTABESTQ"), std::int64_t{competencia}, tipo,
       identificador, estoque, alteracao});
}

std::string Totais(Banco& banco, int competencia,
                   const std::string& identificador) {
  Comando consulta(banco,
                   "SELECT TOTALADM, TOTALDESL, estoquefinal FROM QUVESTABESTQ "
                   "WHERE COMPETENCIA = ? AND IDENTIFICADOR = ?");
  consulta.Liga(1, competencia).Liga(2, identificador);
  // A missing row gives "sem estoque", so a test compares one string whether or not the row
  // exists.
  if (!consulta.Proxima()) return "sem estoque";
  return std::to_string(consulta.Inteiro(0)) + "/" +
         std::to_string(consulta.Inteiro(1)) + "/" +
         std::to_string(consulta.Inteiro(2));
}

std::string PISValido(const std::string& dezDigitos) {
  // Digits '0' to '9' are tried in order and the first accepted wins; if none passes, the result
  // is the empty string.
  for (char d = '0'; d <= '9'; ++d) {
    std::string pis = dezDigitos + d, dv;
    if (DVPISValido(pis, dv)) return pis;
  }
  return {};
}

}  // namespace quv::teste

namespace quv::teste {

std::string CEIValido(const std::string& onzeDigitos) {
  for (char d = '0'; d <= '9'; ++d) {
    std::string cei = onzeDigitos + d;
    if (DVCEIValido(cei)) return cei;
  }
  return {};
}

}  // namespace quv::teste
