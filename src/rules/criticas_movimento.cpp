/*
 * Implements the rules of the movement and correction fields. Most rules have a text overload that
 * reads the raw fields (through LeValoresMovimento, LeValoresDoMes or SalarioEmCentavos) and hands
 * the result to an overload over values already read, so a caller holding a ValoresMovimento skips
 * the reading. The CBO and schooling rules share one occupation lookup through
 * Referencias::BuscaCBO. CriticaTipoMov is the only rule that changes caller state: it updates the
 * admission and dismission counters.
 */
#include "rules/criticas_movimento.h"

#include <optional>

#include "base/texto.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/salario.h"

namespace quv {

int CriticaSexo(std::string_view sexo) {
  return CriticaListaCurta(sexo, "12", 66, 67, 68);
}

// Only the exact text "CBO2000" selects the newer table; a blank, lower-case or any other name
// falls to the older CBO.
ClassificacaoCBO ClassificacaoPorNome(std::string_view classificacao) {
  return classificacao == "CBO2000" ? ClassificacaoCBO::Cbo2000
                                    : ClassificacaoCBO::Cbo;
}

int CriticaCBO(std::string_view cbo, std::string_view classificacao,
               const Referencias& referencias) {
  return CriticaCBO(
      cbo, referencias.BuscaCBO(ClassificacaoPorNome(classificacao), cbo));
}

// The form of the code is judged before the lookup result, so a non-numeric code gets 81, 83 or 84
// even when no occupation was found.
int CriticaCBO(std::string_view cbo, const Ocupacao* ocupacao) {
  if (int codigo = CriticaNumero(cbo, 81, 83, 84)) return codigo;
  if (ocupacao == nullptr) return 82;
  // Codes of group 11 are refused with the same 82 as unknown codes, even when the table holds
  // them.
  if (cbo.starts_with("11")) return 82;
  return 0;
}

int CriticaInstrucao(std::string_view instrucao, std::string_view cbo,
                     std::string_view classificacao,
                     const Referencias& referencias) {
  return CriticaInstrucao(
      instrucao, referencias.BuscaCBO(ClassificacaoPorNome(classificacao), cbo),
      referencias);
}

int CriticaInstrucao(std::string_view instrucao, const Ocupacao* ocupacao,
                     const Referencias& referencias) {
  // Two characters between blanks stay as they are; only others are
  // filled, which saves a copy for nearly every record.
  const bool inteiro = Aparado(instrucao).size() == 2;
  const std::string preenchido =
      inteiro ? std::string() : PreencheEsquerda(instrucao, '0', 2);
  const std::string_view codigo = inteiro ? instrucao : preenchido;
  if (int erro = CriticaNumero(codigo, 78, 79)) return erro;
  if (referencias.Busca(TabelaCodigo::Instrucao, codigo) == nullptr) return 80;
  if (ocupacao == nullptr) return 0;
  // The code already passed CriticaNumero, so this is its numeric value; for example "08" against
  // an occupation of level "3" gives 207.
  long long escolaridade = NumeroOuMenosUm(codigo);
  if ((ocupacao->nivel == "3" && escolaridade <= 8) ||
      (ocupacao->nivel == "1" && escolaridade == 1))
    return 207;
  return 0;
}

int CriticaRemuneracao(std::string_view remuneracao,
                       std::string_view salarioMinimo, std::string_view horas,
                       std::string_view instrucao) {
  return CriticaRemuneracao(remuneracao, SalarioEmCentavos(salarioMinimo),
                            horas, instrucao);
}

int CriticaRemuneracao(std::string_view remuneracao, long long minimo,
                       std::string_view horas, std::string_view instrucao) {
  return CriticaRemuneracao(LeValoresMovimento(
      {minimo, {}}, "", "", remuneracao, "", horas, instrucao));
}

// A badly formed pay returns at once; after that, each later point found overwrites the one
// before.
int CriticaRemuneracao(const ValoresMovimento& valores) {
  if (int codigo = CodigoDaForma(valores.remuneracaoLida.forma, 85, 86, 87))
    return codigo;
  const long long pago = valores.remuneracaoLida.valor;
  const long long minimo = valores.mes.salarioMinimo;
  int resultado = 0;
  std::optional<long long> horasSemana = valores.horas.Usavel();
  // Hourly minimum is the monthly minimum over 198 hours; hourly pay is the pay over weekly hours
  // times 4.5. With a minimum of 54500 and 40 hours, pay 50000 gives 2.78 against 2.75 and passes,
  // while 48000 gives 2.67 and gets 401.
  if (horasSemana &&
      (minimo / 100.0) / 198 > (pago / 100.0) / (*horasSemana * 4.5))
    resultado = 401;
  if (std::optional<long long> escolaridade = valores.instrucao.Usavel()) {
    // Schooling 1 to 7 above ten minimum wages returns 416 at once, so no later point can replace
    // it.
    if (*escolaridade >= 1 && *escolaridade <= 7 && pago > 10 * minimo)
      return 416;
    if (*escolaridade >= 8 && *escolaridade <= 11 && pago > 20 * minimo)
      resultado = 416;
  }
  // Full-time pay below one minimum wage replaces 401 or 416.
  if (horasSemana && *horasSemana >= 40 && pago < minimo) resultado = 417;
  return resultado;
}

int CriticaHorasTrab(std::string_view horas, std::string_view remuneracao,
                     std::string_view salarioMinimo) {
  return CriticaHorasTrab(LeValoresMovimento(LeValoresDoMes(salarioMinimo), "",
                                             "", remuneracao, "", horas));
}

int CriticaHorasTrab(const ValoresMovimento& valores) {
  // Two of the bad forms share message 90.
  if (int codigo = CodigoDaForma(valores.horas.forma, 89, 90, 90))
    return codigo;
  const long long horasSemana = valores.horas.valor;
  if (horasSemana <= 0 || horasSemana >= 45) return 91;
  const std::optional<long long>& pago = valores.remuneracao;
  // Compared only when the pay was read as a number; 20 hours paid 25000 against a minimum of
  // 54500 gives the warning, since 50000 < 54500.
  if (horasSemana >= 13 && pago && 2 * *pago < valores.mes.salarioMinimo)
    return kAvisoSalarioAbaixoDaMetadeDoMinimo;
  return 0;
}

int CriticaTipoMov(std::string_view tipoMov, std::string_view pis,
                   int& admissoes, int& demissoes,
                   const Referencias& referencias) {
  if (int codigo = CriticaNumero(tipoMov, 103, 104)) return codigo;
  const TipoMovimento* tipo = referencias.BuscaTipoMov(tipoMov);
  if (tipo == nullptr) return 102;
  // Type 10 is the only type that may carry a zero PIS/PASEP.
  if (ValorZero(pis) && NumeroOuMenosUm(tipoMov) != 10) return 120;
  // Counters move only when every test passed; any kind other than "1" counts as a dismissal.
  if (tipo->tipo == "1")
    ++admissoes;
  else
    ++demissoes;
  return 0;
}

int CriticaNome(std::string_view nome) {
  if (Vazio(nome)) return 107;
  std::string_view primeiro, resto;
  // A name that cannot be split at a blank is a single word.
  if (!DivideTexto(nome, " ", primeiro, resto)) return 185;
  if (!NomeValido(primeiro)) return 198;
  return 0;
}

int CriticaCTPS(std::string_view ctps) { return CriticaNumero(ctps, 108, 215); }

int CriticaSerieCTPS(std::string_view serie) { return Vazio(serie) ? 109 : 0; }

int CriticaUFCTPS(std::string_view uf, const Referencias& referencias) {
  if (Vazio(uf)) return 216;
  return referencias.BuscaUF(uf) == nullptr ? 214 : 0;
}

int CriticaAtualizacao(std::string_view atualizacao) {
  return CriticaListaCurta(atualizacao, "12", 111, 0, 110);
}

int CriticaRacaCor(std::string_view racaCor, const Referencias& referencias) {
  // A blank code is reported before any lookup.
  if (Vazio(racaCor)) return 403;
  return referencias.Busca(TabelaCodigo::RacaCor, racaCor) == nullptr ? 137 : 0;
}

int CriticaDeficiencia(std::string_view deficiencia) {
  return CriticaListaCurta(deficiencia, "12", 138, 0, 139);
}

int CriticaTipoDeficiencia(std::string_view tipoDeficiencia,
                           const Referencias& referencias) {
  if (int codigo = CriticaNumero(tipoDeficiencia, 217, 218)) return codigo;
  if (referencias.Busca(TabelaCodigo::DefFisico, tipoDeficiencia) == nullptr)
    return 219;
  return 0;
}

int CriticaAprendiz(std::string_view admissao, std::string_view nascimento,
                    std::string_view horas, std::string_view instrucao,
                    std::string_view salarioMinimo,
                    std::string_view remuneracao, std::string_view aprendiz,
                    std::string_view deficiencia) {
  return CriticaAprendiz(
      LeValoresMovimento(LeValoresDoMes(salarioMinimo), nascimento, admissao,
                         remuneracao, ""),
      horas, instrucao, aprendiz, deficiencia);
}

int CriticaAprendiz(const ValoresMovimento& valores, std::string_view horas,
                    std::string_view instrucao, std::string_view aprendiz,
                    std::string_view deficiencia) {
  const std::optional<Data>& admitido = valores.admissao;
  const std::optional<Data>& nascido = valores.nascimento;
  // Either date being unreadable leaves the whole rule unjudged.
  if (!admitido || !nascido) return 0;
  if (Vazio(aprendiz) || aprendiz == "0") return 208;
  if (aprendiz != "1" && aprendiz != "2") return 209;
  bool comDeficiencia = deficiencia == "1";
  long long horasSemana = NumeroOuMenosUm(horas);
  // A valid "2" ends the rule here, after the flag checks.
  if (aprendiz != "1") return 0;
  // Admission before the 14th birthday is refused for everyone; admission after the 24th birthday
  // is refused only without disability.
  if (Anterior(*admitido, SomaAnos(*nascido, 14))) return 210;
  if (Anterior(SomaAnos(*nascido, 24), *admitido) && !comDeficiencia)
    return 210;
  if (horasSemana > 40) return 211;
  // Non-numeric hours read as -1 and pass here.
  if (horasSemana <= 30) return 0;
  long long pago = valores.remuneracao.value_or(0);
  long long minimo = valores.mes.salarioMinimo;
  // Exact comparison in centavos: with a minimum of 54500, pay 16350 gives 163500 ≥ 163500, so
  // 413.
  if (comDeficiencia) return 10 * pago >= 3 * minimo ? 413 : 414;
  // Non-numeric schooling reads as -1 and also gets 213.
  if (NumeroOuMenosUm(instrucao) <= 4) return 213;
  // Whole reais of the pay against the whole reais of 0.3 minimum wage.
  return pago / 100 >= 3 * minimo / 1000 ? 413 : 414;
}

}  // namespace quv
