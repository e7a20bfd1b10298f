/*
 * Checks a movement or correction field of the file viewer when the user leaves it, and may
 * rewrite the field's text in place before checking it. CriticaMov handles typed fields and sends
 * choice fields to CriticaEscolhaMov. Fields with more logic go to their own methods. Each check
 * reads sibling fields from the same FichaConsulta and the system parameters, so its result
 * depends on what was already typed elsewhere on the panel. Rule codes that the shared rules treat
 * as warnings are turned into acceptance here, so leaving a field stops only on errors.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/consulta/CriticaConsulta.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_datas.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/criticas_movimento.h"
#include "rules/digitos.h"
#include "rules/salario.h"

// The file viewer's movement and correction fields when they are left.

namespace quv {

namespace {

using C = CampoConsulta;

// aaaamm of an mmaaaa text; the text itself when it is not six long.
std::string AnoMes(const std::string& mesAno) {
  // Any other length, including empty, passes through unchanged, so the rules still see what was
  // typed. For example, "032011" becomes "201103".
  if (mesAno.size() != 6) return mesAno;
  return mesAno.substr(2, 4) + mesAno.substr(0, 2);
}

// Gives an empty text for the -1 that NumeroDe returns when no choice is made, so the rule sees
// "no value" rather than "-1".
std::string Numero(int numero) {
  return numero < 0 ? std::string() : std::to_string(numero);
}

}  // namespace

// The correction's competência is typed as mmaaaa; the rules want aaaamm.
std::string CriticaConsulta::CompetenciaDoAcerto() const {
  return AnoMes(ficha_.Texto(C::medCompetenciaAcerto));
}

// A correction (record X) is checked against its own typed competência. A movement C is checked
// against the header's, which MostraCabecalho took from the file's first record A.
std::string CriticaConsulta::CompetenciaDoRegistro() const {
  return ficha_.Acerto() ? CompetenciaDoAcerto()
                         : AnoMes(ficha_.CompetenciaMesAno());
}

// Rules that weigh the salary get an empty text when it does not read as a valid amount, rather
// than a number taken from a bad value.
std::string CriticaConsulta::CentavosDoSalario() const {
  Salario salario = LeSalario(ficha_.Texto(C::edtSalario));
  if (salario.leitura != LeituraSalario::Valida) return {};
  return std::to_string(salario.centavos);
}

// Every case that breaks out returns the rule's code with no text of its own. Cases with extra
// handling return their own result.
CriticaCampo CriticaConsulta::CriticaMov(CampoConsulta campo) {
  // A reference into the record, so padding done here changes the field the user sees and the line
  // later rebuilt from it.
  std::string& texto = ficha_.Campo(campo);
  const std::string registro(1, ficha_.Registro());
  int erro = 0;
  switch (campo) {
    case C::edtNome:
      erro = CriticaNome(texto);
      break;
    case C::medNascimento:
      return CriticaNascimentoCampo();
    case C::edtCTPS:
      // A blank CTPS is left blank rather than turned into zeros, so the rule can tell "not given"
      // apart from a number.
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 8);
      erro = CriticaCTPS(texto);
      break;
    case C::edtSerieCTPS:
      erro = CriticaSerieCTPS(texto);
      break;
    case C::edtUFCTPS:
      erro = CriticaUFCTPS(texto, referencias_);
      break;
    case C::edtInstrucao:
      // The level of instruction is padded even when blank, unlike CTPS, hours and day of
      // dismissal.
      texto = PreencheEsquerda(texto, '0', 2);
      erro = CriticaInstrucao(texto, ficha_.Texto(C::edtCBO), "CBO2000",
                              referencias_);
      break;
    case C::medAdmissao:
      erro = CriticaAdmissao(texto, ficha_.Texto(C::edtTipoMovimento), "",
                             parametros_.SalarioMinimo, CentavosDoSalario(),
                             ficha_.Texto(C::medNascimento), registro,
                             CompetenciaDoRegistro());
      // Codes that AvisoDaAdmissao accepts are only warnings and do not hold the user on the
      // field.
      if (AvisoDaAdmissao(erro)) erro = 0;
      break;
    case C::edtCBO:
      erro = CriticaCBO(texto, "CBO2000", referencias_);
      break;
    case C::edtRacaCor:
      erro = CriticaRacaCor(texto, referencias_);
      break;
    case C::edtTipoDeficiencia:
      erro = CriticaTipoDeficiencia(texto, referencias_);
      break;
    case C::edtSalario:
      return CriticaSalarioCampo();
    case C::edtHoras:
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 2);
      erro = CriticaHorasTrab(texto, CentavosDoSalario(),
                              parametros_.SalarioMinimo);
      // This one code is a warning when leaving the hours field; any other code is still returned.
      if (erro == kAvisoSalarioAbaixoDaMetadeDoMinimo) erro = 0;
      break;
    case C::edtTipoMovimento:
      return CriticaTipoMovCampo();
    case C::edtDiaDesligamento:
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 2);
      // A correction measures the day of dismissal against its own competência. A movement C uses
      // the competência in force from the parameters, not the header's.
      erro = CriticaDiaDesligamento(
          texto, ficha_.Texto(C::edtTipoMovimento),
          ficha_.Acerto() ? CompetenciaDoAcerto() : parametros_.Competencia,
          ficha_.Texto(C::medNascimento));
      if (erro == kAvisoMenorDe12NoDesligamento) erro = 0;
      break;
    case C::medCPF:
      // The CPF is optional: a blank one is accepted and left unpadded.
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 11);
      erro = CriticaCPF(texto);
      break;
    case C::medCEPMov:
      // The movement CEP is checked only on corrections, and only when something was typed.
      if (ficha_.Acerto() && !Vazio(texto))
        erro = CriticaCEP(texto, referencias_);
      break;
    case C::medCompetenciaAcerto:
      return CriticaCompetenciaAcerto();
    default:
      return CriticaEscolhaMov(campo);
  }
  return {erro, {}};
}

CriticaCampo CriticaConsulta::CriticaEscolhaMov(CampoConsulta campo) {
  std::string& texto = ficha_.Campo(campo);
  const bool vazio = Vazio(texto);
  const int numero = ficha_.NumeroDe(campo);
  // The choice number as text, empty when none is chosen. Text that matches no choice is then
  // cleared, so an unknown entry does not stay on screen.
  const std::string codigo = numero < 0 ? "" : std::to_string(numero);
  if (numero < 0) texto.clear();
  int erro = 0;
  switch (campo) {
    case C::cbSexo:
      erro = CriticaSexo(codigo);
      break;
    case C::cbAtualizacao:
      erro = CriticaAtualizacao(codigo);
      break;
    case C::cbDeficiencia:
      // Only "1 - Sim" keeps the kind of disability.
      if (numero != 1) {
        ficha_.Campo(C::edtTipoDeficiencia).clear();
        ficha_.LimpaDescricao(C::edtTipoDeficiencia);
      }
      // Text that was typed but matched no choice is refused with code 139. A field left blank is
      // accepted.
      if (numero < 0 && !vazio) erro = 139;
      if (numero > 0) erro = CriticaDeficiencia(codigo);
      break;
    case C::cbAprendiz:
      // Unlike disability, this choice must always be made: blank or unknown text is refused with
      // code 209.
      if (numero < 0) erro = 209;
      // Only choice 1 runs the apprentice rule, with admission, birth, hours, instruction and
      // salary. Any other valid choice is accepted as it is.
      if (numero == 1) {
        erro = CriticaAprendiz(
            ficha_.Texto(C::medAdmissao), ficha_.Texto(C::medNascimento),
            ficha_.Texto(C::edtHoras), ficha_.Texto(C::edtInstrucao),
            parametros_.SalarioMinimo, CentavosDoSalario(), "1",
            Numero(ficha_.NumeroDe(C::cbDeficiencia)));
        if (AvisoDoAprendiz(erro)) erro = 0;
      }
      break;
    default:
      break;
  }
  return {erro, {}};
}

CriticaCampo CriticaConsulta::CriticaNascimentoCampo() {
  // The date the birth date is measured against. An admission uses the admission date. Otherwise
  // the day of dismissal is joined to the mmaaaa competência, so "15" and "032011" give
  // "15032011".
  std::string referencia =
      ficha_.Admissao()
          ? ficha_.Texto(C::medAdmissao)
          : ficha_.Texto(C::edtDiaDesligamento) +
                (ficha_.Acerto() ? ficha_.Texto(C::medCompetenciaAcerto)
                                 : ficha_.CompetenciaMesAno());
  int erro = CriticaNascimento(ficha_.Texto(C::medNascimento), referencia,
                               ficha_.Texto(C::edtTipoMovimento));
  // The over-80 code is only a warning, so it is accepted like no error.
  if (erro && erro != kAvisoMaisDe80Anos) return {erro, {}};
  return {};
}

CriticaCampo CriticaConsulta::CriticaSalarioCampo() {
  std::string& texto = ficha_.Campo(C::edtSalario);
  Salario salario = LeSalario(texto);
  // This limit and every unreadable value come back as text messages with code 0, not as table
  // codes.
  if (salario.leitura == LeituraSalario::AcimaDoMaximo)
    return {0, "Este valor não pode ser maior que R$ 999.999,99."_cp};
  if (salario.leitura != LeituraSalario::Valida &&
      salario.leitura != LeituraSalario::Vazia)
    return {0, MensagemSalario(salario.leitura)};
  // The typed amount is rewritten in the stored form before it is checked. A blank salary is
  // reformatted here too, since only invalid readings return early.
  texto = FormataSalario(salario.centavos);
  int erro = CriticaRemuneracao(
      std::to_string(salario.centavos), parametros_.SalarioMinimo,
      ficha_.Texto(C::edtHoras), ficha_.Texto(C::edtInstrucao));
  // Codes accepted by AvisoDoSalario are warnings; any other code refuses the field.
  if (erro && !AvisoDoSalario(erro)) return {erro, {}};
  return {};
}

CriticaCampo CriticaConsulta::CriticaTipoMovCampo() {
  // The counters are filled by the rule but not used by the viewer.
  int admissoes = 0, demissoes = 0;
  int erro =
      CriticaTipoMov(ficha_.Texto(C::edtTipoMovimento), ficha_.PisPasep(),
                     admissoes, demissoes, referencias_);
  if (erro) return {erro, {}};
  // Once the type is an admission the day of dismissal is disabled, so its old value is dropped
  // and not written back.
  if (ficha_.Admissao()) ficha_.Campo(C::edtDiaDesligamento).clear();
  return {};
}

CriticaCampo CriticaConsulta::CriticaCompetenciaAcerto() {
  std::string competencia = CompetenciaDoAcerto();
  // The aaaamm text compares as a string: "199301" passes and "199212" is refused. Anything not
  // six long is refused before the wider rule runs.
  if (competencia.size() != 6 || competencia <= "199212")
    return {0, "A Competência não pode ser menor que 1993."_cp};
  bool fora = false;
  int erro = CriticaCompetencia(competencia, "X", ficha_.Texto(C::medAdmissao),
                                fora, ficha_.Texto(C::edtDiaDesligamento),
                                parametros_.Competencia,
                                ficha_.Texto(C::edtTipoMovimento));
  return {erro, {}};
}

}  // namespace quv
