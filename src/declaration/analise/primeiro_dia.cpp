/*
 * Rules of the first-day confirmation as plain functions over the field texts, with the guard
 * question asked through an Interacao.
 */
#include "declaration/analise/primeiro_dia.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

std::string NumeroPrimeiroDia(const std::string& texto) {
  // " 12 " becomes "00012".
  return PreencheEsquerda(Apara(texto), '0', 5);
}

bool CampoPrimeiroDiaPreenchido(bool campoNumero, const std::string& valor) {
  const std::string aparado = Apara(valor);
  return !aparado.empty() && (!campoNumero || SoDigitos(aparado));
}

bool ConfirmaNumeroPrimeiroDia(const std::string& original,
                               const std::string& digitado,
                               Interacao& interacao) {
  // Both sides are normalized first, so "12" against "00012" passes without asking; otherwise the
  // user's answer decides.
  return NumeroPrimeiroDia(digitado) == NumeroPrimeiroDia(original) ||
         interacao.Pergunta(
             "A informação do PRIMEIRO DIA é controlada pelo "_cp
             "aplicativo.\rDeseja realmente alterá-la?"_cp);
}

}  // namespace quv
