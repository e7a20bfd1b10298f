#include "rules/valores_movimento.h"

#include "base/texto.h"
#include "rules/criticas_comum.h"
#include "rules/salario.h"

namespace quv {

namespace {

// A pay typed in centavos, or nullopt when it is blank or not digits only.
std::optional<long long> Centavos(std::string_view remuneracao) {
  const FormaNumero forma = FormaDe(remuneracao);
  if (forma != FormaNumero::Zero && forma != FormaNumero::Numero)
    return std::nullopt;
  long long valor = ValorDosDigitos(remuneracao);
  if (valor < 0) return std::nullopt;
  return valor;
}

}  // namespace

ValoresDoMes LeValoresDoMes(std::string_view salarioMinimo) {
  return {SalarioEmCentavos(salarioMinimo), Hoje()};
}

ValoresMovimento LeValoresMovimento(const ValoresDoMes& mes,
                                    std::string_view nascimento,
                                    std::string_view admissao,
                                    std::string_view remuneracao,
                                    std::string_view tipoMov) {
  ValoresMovimento valores;
  valores.mes = mes;
  valores.nascimento = LeDataDDMMAAAA(nascimento);
  valores.admissao = LeDataDDMMAAAA(admissao);
  valores.remuneracao = Centavos(remuneracao);
  const GruposTipoMov grupos = GruposDoTipo(tipoMov);
  valores.tipoAdmissao = grupos.admissao;
  valores.tipoAdmissaoMes = grupos.admissaoMes;
  valores.tipoDemissao = grupos.demissao;
  return valores;
}

}  // namespace quv
