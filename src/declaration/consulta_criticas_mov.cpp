/*
 * Checks each movement-panel field of the file viewer as it is left. Some fields' text is
 * zero-padded first, then passed to the shared rule checks along with values from other fields and
 * the parameters. A nonzero error code becomes a refusal through Recusa. CriticaMov dispatches on
 * the field: birth date, salary, movement type and correction competência have their own methods,
 * and choice boxes fall through to CriticaEscolhaMov. Codes that the rules mark as warnings are
 * reset to zero so they do not hold the field. Competências sit in the fields as MMAAAA and are
 * turned into AAAAMM before the rules see them.
 */
#include <algorithm>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/consulta_arquivo.h"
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
  // Example: "032023" becomes "2023" + "03" = "202303". An empty or partial text comes back
  // unchanged.
  if (mesAno.size() != 6) return mesAno;
  return mesAno.substr(2, 4) + mesAno.substr(0, 2);
}

std::string Numero(int numero) {
  // A negative number means no choice, so it gives an empty text rather than "-1".
  return numero < 0 ? std::string() : std::to_string(numero);
}

}  // namespace

std::string ModeloConsultaArquivo::CompetenciaDoAcerto() const {
  return AnoMes(Texto(C::medCompetenciaAcerto));
}

std::string ModeloConsultaArquivo::CompetenciaDoRegistro() const {
  // A correction record takes its competência from its own field; any other record uses the
  // viewer's competência. Both come back as AAAAMM.
  return Acerto() ? CompetenciaDoAcerto() : AnoMes(competenciaMesAno_);
}

std::string ModeloConsultaArquivo::CentavosDoSalario() const {
  Salario salario = LeSalario(Texto(C::edtSalario));
  // Only a salary that reads as valid yields its cents as decimal text; an empty, unreadable or
  // too large value yields an empty text.
  if (salario.leitura != LeituraSalario::Valida) return {};
  return std::to_string(salario.centavos);
}

bool ModeloConsultaArquivo::CriticaMov(CampoConsulta campo) {
  // A reference, so the padding below writes back into the field itself.
  std::string& texto = Campo(campo);
  const std::string registro(1, Registro());
  int erro = 0;
  switch (campo) {
    case C::edtNome:
      erro = CriticaNome(texto);
      break;
    case C::medNascimento:
      return CriticaNascimentoCampo();
    case C::edtCTPS:
      // Example: "1234" becomes "00001234" before the check. An empty CTPS is checked as it is.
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
      // Unlike CTPS, hours and day, the instrução is padded even when empty.
      texto = PreencheEsquerda(texto, '0', 2);
      erro = CriticaInstrucao(texto, Texto(C::edtCBO), "CBO2000", referencias_);
      break;
    case C::medAdmissao:
      erro = CriticaAdmissao(texto, Texto(C::edtTipoMovimento), "",
                             parametros_.SalarioMinimo, CentavosDoSalario(),
                             Texto(C::medNascimento), registro,
                             CompetenciaDoRegistro());
      // Codes that AvisoDaAdmissao accepts are only warnings and let the field pass.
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
      // A salary below half the minimum is only a warning here.
      if (erro == kAvisoSalarioAbaixoDaMetadeDoMinimo) erro = 0;
      break;
    case C::edtTipoMovimento:
      return CriticaTipoMovCampo();
    case C::edtDiaDesligamento:
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 2);
      erro = CriticaDiaDesligamento(
          texto, Texto(C::edtTipoMovimento),
          Acerto() ? CompetenciaDoAcerto() : parametros_.Competencia,
          Texto(C::medNascimento));
      if (erro == kAvisoMenorDe12NoDesligamento) erro = 0;
      break;
    case C::medCPF:
      // An empty CPF is accepted without a check.
      if (Vazio(texto)) break;
      texto = PreencheEsquerda(texto, '0', 11);
      erro = CriticaCPF(texto);
      break;
    case C::medCEPMov:
      // CEP is checked only in a correction record and only when filled.
      if (Acerto() && !Vazio(texto)) erro = CriticaCEP(texto, referencias_);
      break;
    case C::medCompetenciaAcerto:
      return CriticaCompetenciaAcerto();
    default:
      return CriticaEscolhaMov(campo);
  }
  // The caller gets Recusa's result for a nonzero code.
  return erro ? Recusa(campo, erro) : true;
}

bool ModeloConsultaArquivo::CriticaEscolhaMov(CampoConsulta campo) {
  std::string& texto = Campo(campo);
  const bool vazio = Vazio(texto);
  const int numero = NumeroDe(campo);
  const std::string codigo = numero < 0 ? "" : std::to_string(numero);
  // A text that matches no choice is erased, so the field never keeps an unknown value.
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
        Campo(C::edtTipoDeficiencia).clear();
        descricoes_[static_cast<std::size_t>(C::edtTipoDeficiencia)].clear();
      }
      // A typed text that matches no choice is refused with 139. An empty box passes.
      if (numero < 0 && !vazio) erro = 139;
      if (numero > 0) erro = CriticaDeficiencia(codigo);
      break;
    case C::cbAprendiz:
      // Aprendiz must be chosen. With no choice the box is refused with 209.
      if (numero < 0) erro = 209;
      if (numero == 1) {
        // The apprentice rules run only for choice 1, using the admission, birth, hours,
        // instrução, salary and the deficiency choice.
        erro = CriticaAprendiz(Texto(C::medAdmissao), Texto(C::medNascimento),
                               Texto(C::edtHoras), Texto(C::edtInstrucao),
                               parametros_.SalarioMinimo, CentavosDoSalario(),
                               "1", Numero(NumeroDe(C::cbDeficiencia)));
        if (AvisoDoAprendiz(erro)) erro = 0;
      }
      break;
    default:
      break;
  }
  return erro ? Recusa(campo, erro) : true;
}

bool ModeloConsultaArquivo::CriticaNascimentoCampo() {
  // The age reference is the admission date for an admission. Otherwise it is the dismissal day
  // followed by the MMAAAA competência, e.g. "15" + "032023" = "15032023".
  std::string referencia = Admissao()
                               ? Texto(C::medAdmissao)
                               : Texto(C::edtDiaDesligamento) +
                                     (Acerto() ? Texto(C::medCompetenciaAcerto)
                                               : competenciaMesAno_);
  int erro = CriticaNascimento(Texto(C::medNascimento), referencia,
                               Texto(C::edtTipoMovimento));
  // Being over 80 is a warning and is accepted.
  if (erro && erro != kAvisoMaisDe80Anos) return Recusa(C::medNascimento, erro);
  return true;
}

bool ModeloConsultaArquivo::CriticaSalarioCampo() {
  std::string& texto = Campo(C::edtSalario);
  Salario salario = LeSalario(texto);
  // A value over the maximum gets its own message; other readings that are neither valid nor empty
  // get MensagemSalario's.
  if (salario.leitura == LeituraSalario::AcimaDoMaximo)
    return RecusaTexto(C::edtSalario,
                       "Este valor não pode ser maior que R$ 999.999,99."_cp);
  if (salario.leitura != LeituraSalario::Valida &&
      salario.leitura != LeituraSalario::Vazia)
    return RecusaTexto(C::edtSalario, MensagemSalario(salario.leitura));
  // Valid and empty values are rewritten from their cents in the display format before the
  // remuneration rule runs.
  texto = FormataSalario(salario.centavos);
  int erro = CriticaRemuneracao(std::to_string(salario.centavos),
                                parametros_.SalarioMinimo, Texto(C::edtHoras),
                                Texto(C::edtInstrucao));
  if (erro && !AvisoDoSalario(erro)) return Recusa(C::edtSalario, erro);
  return true;
}

bool ModeloConsultaArquivo::CriticaTipoMovCampo() {
  int admissoes = 0, demissoes = 0;
  int erro = CriticaTipoMov(Texto(C::edtTipoMovimento), pis_, admissoes,
                            demissoes, referencias_);
  if (erro) return Recusa(C::edtTipoMovimento, erro);
  // An admission has no dismissal day, so any day typed earlier is erased.
  if (Admissao()) Campo(C::edtDiaDesligamento).clear();
  return true;
}

void ModeloConsultaArquivo::SegueFoco(CampoConsulta campo) {
  // Choosing 1 for deficiency sends the focus to the kind of deficiency.
  if (campo == C::cbDeficiencia && NumeroDe(C::cbDeficiencia) == 1) {
    interacao_.Foca(Definicao(C::edtTipoDeficiencia).nome);
    return;
  }
  if (campo != C::edtTipoMovimento) return;
  // The field after the movement type: the dismissal day when this type
  // has one, else the next field open.
  const auto& campos = CamposDoPainel(painel_);
  // The search uses the panel's field order; the first enabled field after the movement type gets
  // the focus.
  auto seguinte = std::find(campos.begin(), campos.end(), campo);
  if (seguinte == campos.end()) return;
  for (++seguinte; seguinte != campos.end(); ++seguinte)
    if (CampoHabilitado(*seguinte)) {
      interacao_.Foca(Definicao(*seguinte).nome);
      return;
    }
}

bool ModeloConsultaArquivo::CriticaCompetenciaAcerto() {
  std::string competencia = CompetenciaDoAcerto();
  // A plain string comparison works because both sides are six-digit AAAAMM. "199212" and earlier
  // are refused, while "199301" passes.
  if (competencia.size() != 6 || competencia <= "199212")
    return RecusaTexto(C::medCompetenciaAcerto,
                       "A Competência não pode ser menor que 1993."_cp);
  bool fora = false;
  int erro =
      CriticaCompetencia(competencia, "X", Texto(C::medAdmissao), fora,
                         Texto(C::edtDiaDesligamento), parametros_.Competencia,
                         Texto(C::edtTipoMovimento));
  return erro ? Recusa(C::medCompetenciaAcerto, erro) : true;
}

}  // namespace quv
