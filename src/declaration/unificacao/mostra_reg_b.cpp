/*
 * Checks the number of employees on the first day of an establishment against its admissions and
 * dismissals.
 */
#include "declaration/unificacao/mostra_reg_b.h"

#include "base/texto.h"

namespace quv {

ConferenciaPrimeiroDia ConferePrimeiroDia(const std::string& campo,
                                          const DadosRegB& dados) {
  ConferenciaPrimeiroDia conferencia{PreencheEsquerda(campo, '0', 5), ""};
  long long primeiroDia = NumeroOuMenosUm(conferencia.numero);
  // "3" becomes "00003"; with 1 admission and 5 dismissals, 3 + 1 - 5 = -1, so the number is
  // refused.
  if (primeiroDia < 0 || primeiroDia + dados.admitidos - dados.desligados < 0)
    conferencia.mensagem = kPrimeiroDiaIncompativel;
  return conferencia;
}

int TotalMovimentos(const DadosRegB& dados) {
  return dados.admitidos + dados.desligados;
}

}  // namespace quv
