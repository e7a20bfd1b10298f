/*
 * Turns the raw texts of a movement into the values the rules compare. LeValoresDoMes is meant to
 * run once per check for what every movement shares, and LeValoresMovimento copies that shared
 * part into each movement while it parses the dates, the numeric fields and the movement-type
 * groups.
 */
#include "rules/valores_movimento.h"

#include "base/texto.h"
#include "rules/criticas_comum.h"
#include "rules/salario.h"

namespace quv {

NumeroLido LeNumero(std::string_view texto) {
  NumeroLido lido;
  lido.forma = FormaDe(texto);
  // Only a zero or digits-only form gets a value. Any other form keeps valor at -1, which Usavel
  // and the pay step below both treat as unusable.
  if (lido.forma == FormaNumero::Zero || lido.forma == FormaNumero::Numero)
    lido.valor = ValorDosDigitos(texto);
  return lido;
}

ValoresDoMes LeValoresDoMes(std::string_view salarioMinimo) {
  // The wage goes through the salary reader, so "545,00" becomes 54500, and a text that is not a
  // salary gives 0. Reading Hoje() here, once, makes every movement of the check compare against
  // the same day.
  return {SalarioEmCentavos(salarioMinimo), Hoje()};
}

ValoresMovimento LeValoresMovimento(const ValoresDoMes& mes,
                                    std::string_view nascimento,
                                    std::string_view admissao,
                                    std::string_view remuneracao,
                                    std::string_view tipoMov,
                                    std::string_view horas,
                                    std::string_view instrucao) {
  ValoresMovimento valores;
  valores.mes = mes;
  valores.nascimento = LeDataDDMMAAAA(nascimento);
  valores.admissao = LeDataDDMMAAAA(admissao);
  // The pay counts when it is digits only.
  valores.remuneracaoLida = LeNumero(remuneracao);
  // A -1 value means the form was neither zero nor a number, and remuneracao then stays nullopt.
  if (valores.remuneracaoLida.valor >= 0)
    valores.remuneracao = valores.remuneracaoLida.valor;
  valores.horas = LeNumero(horas);
  valores.instrucao = LeNumero(instrucao);
  // One lookup of the movement type fills all three flags.
  const GruposTipoMov grupos = GruposDoTipo(tipoMov);
  valores.tipoAdmissao = grupos.admissao;
  valores.tipoAdmissaoMes = grupos.admissaoMes;
  valores.tipoDemissao = grupos.demissao;
  return valores;
}

}  // namespace quv
