/*
 * Runs the checks of one movement row whose texts live in TextosMovimento. Critica picks one
 * field's check when the user leaves it, and ValidaGravacao chains the same checks at "&Gravar"
 * and stops at the first refusal. Most checks rewrite their field in place, by zero padding,
 * removing accents or formatting the salary, before they pass it to the shared rule functions, so
 * later checks read the rewritten text. Rule codes become refusals through RecusaCodigo. Warning
 * codes are accepted in silence on exit, and at save some become Yes/No questions through
 * Interacao. regras_.competenciaDigitada chooses between the typed competência and the register's
 * month.
 */
#include "registers/criticas_linha.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"
#include "rules/criticas_datas.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/criticas_movimento.h"
#include "rules/digitos.h"
#include "rules/mensagens.h"
#include "rules/salario.h"

namespace quv {

namespace {

using C = CampoMov;

}  // namespace

// Only references are kept, so each check reads the current rules, month and field texts at the
// moment it runs.
CriticasLinha::CriticasLinha(const RegrasCadastro& regras,
                             const Referencias& referencias,
                             const MesDoCadastro& mes, Interacao& interacao,
                             TextosMovimento& campos)
    : regras_(regras),
      referencias_(referencias),
      mes_(mes),
      interacao_(interacao),
      campos_(campos) {}

// --- Helpers.

Recusa CriticasLinha::RecusaCodigo(CampoMov campo, int codigo) const {
  // Turns a rule's error code into a refusal bearing the field's name; RecusaDoErro builds the
  // message from the references.
  return RecusaDoErro(codigo, NomeCampo(campo), referencias_);
}

Recusa CriticasLinha::RecusaTexto(CampoMov campo, const std::string& mensagem) {
  // Code 0 marks a refusal whose message is worded here, not taken from the rule tables.
  return {NomeCampo(campo), 0, mensagem};
}

Aceite CriticasLinha::PerguntaOuRecusa(CampoMov campo,
                                       const std::string& pergunta) {
  // A refusal with only the field's name and no message follows a No answer.
  if (interacao_.Pergunta(pergunta)) return {};
  return Recusa{NomeCampo(campo)};
}

// The field is typed "mmaaaa" and is swapped to "aaaamm" so months compare as text: "031995" gives
// "199503". Any other length is returned as it stands, so an empty field stays empty.
std::string CriticasLinha::CompetenciaDoAcerto() const {
  const std::string& mesAno = Texto(C::medCompetencia);
  if (mesAno.size() != 6) return mesAno;
  return mesAno.substr(2, 4) + mesAno.substr(0, 2);
}

std::string CriticasLinha::CompetenciaDaRegra() const {
  // The month the row is judged in: the typed correction month when the competência is typed, else
  // the register's month.
  return regras_.competenciaDigitada ? CompetenciaDoAcerto() : mes_.Competencia;
}

std::string CriticasLinha::MesAnoDaRegra() const {
  return regras_.competenciaDigitada ? Texto(C::medCompetencia)
                                     : mes_.CompetenciaMesAno;
}

// Empty when the salary is blank or unreadable, so the rules that take cents get "" rather than
// "0".
std::string CriticasLinha::CentavosDoSalario() const {
  Salario salario = LeSalario(Texto(C::edSalario));
  if (salario.leitura != LeituraSalario::Valida) return {};
  return std::to_string(salario.centavos);
}

bool CriticasLinha::AprendizSim() const { return Texto(C::rgAprendiz) == "1"; }

bool CriticasLinha::Admissao() const {
  return NaLista(Texto(C::medTipoMov), kTiposAdmissao);
}

std::string CriticasLinha::ClasseDoTipo() const {
  const TipoMovimento* tipo = referencias_.BuscaTipoMov(Texto(C::medTipoMov));
  // Empty when the type is not in the references.
  return tipo == nullptr ? std::string() : std::string(tipo->tipo);
}

// --- The checks of each field.

Aceite CriticasLinha::Critica(CampoMov campo, bool estoqueInsuficiente) {
  // Fields without a check of their own fall to CriticaSimples. On exit, checks that take a save
  // flag get false, so their warnings pass without a question, and the competência is judged
  // without the dismissal day.
  switch (campo) {
    case C::medPISPASEP:
      return CriticaPIS();
    case C::medCPF:
      return CriticaCPFCampo();
    case C::edNome:
      return CriticaNomeCampo();
    case C::medCEP:
      return CriticaCEPCampo();
    case C::medCompetencia:
      return CriticaCompetenciaCampo(false);
    case C::medTipoMov:
      return CriticaTipoMovCampo(estoqueInsuficiente);
    case C::medDiaDesl:
      return CriticaDiaCampo(false);
    case C::medNascimento:
      return CriticaNascimentoCampo(false);
    case C::edSalario:
      return CriticaSalarioCampo(false);
    case C::medHoras:
      return CriticaHorasCampo(false);
    case C::medAdmissao:
      return CriticaAdmissaoCampo();
    case C::rgAprendiz:
      return CriticaAprendizCampo();
    default:
      return CriticaSimples(campo);
  }
}

// A blank field is refused. Otherwise it is padded to eleven digits ("123" becomes "00000000123")
// and written back. The zeroed-PIS warning is forgiven only when the register's rules accept it.
Aceite CriticasLinha::CriticaPIS() {
  std::string& pis = Campo(C::medPISPASEP);
  if (Vazio(pis)) return RecusaTexto(C::medPISPASEP, "PIS/PASEP em branco");
  pis = PreencheEsquerda(pis, '0', 11);
  int zerados = 0;
  int erro = CriticaPISPASEP(pis, "", regras_.registro, zerados);
  if (erro == kAvisoPISZerado && regras_.aceitaPISZerado) erro = 0;
  if (erro) return RecusaCodigo(C::medPISPASEP, erro);
  return {};
}

// The CPF is optional: a blank one is cleared and accepted. A padded all-zero number is refused
// before its check digit is judged.
Aceite CriticasLinha::CriticaCPFCampo() {
  std::string& cpf = Campo(C::medCPF);
  if (Vazio(cpf)) {
    cpf.clear();
    return {};
  }
  cpf = PreencheEsquerda(cpf, '0', 11);
  if (ValorZero(cpf))
    return RecusaTexto(C::medCPF, "Informe um número de CPF válido."_cp);
  if (int erro = CriticaCPF(cpf)) return RecusaCodigo(C::medCPF, erro);
  return {};
}

Aceite CriticasLinha::CriticaNomeCampo() {
  std::string& nome = Campo(C::edNome);
  // Accents are removed from the field itself, so the stored name is the one that was judged.
  RemoveAcentos(nome);
  if (int erro = CriticaNome(nome)) return RecusaCodigo(C::edNome, erro);
  return {};
}

// The CEP is optional: a blank one is cleared. Otherwise it is padded to eight digits and looked
// up in the references.
Aceite CriticasLinha::CriticaCEPCampo() {
  std::string& cep = Campo(C::medCEP);
  if (Vazio(cep)) {
    cep.clear();
    return {};
  }
  cep = PreencheEsquerda(cep, '0', 8);
  if (int erro = CriticaCEP(cep, referencias_))
    return RecusaCodigo(C::medCEP, erro);
  return {};
}

// The order of the tests matters. A blank field gets code 10 and a field that is not six digits
// gets 12. Only then is the swapped value tested for zero and for a date before 1993: "121992"
// becomes "199212" and is refused, "011993" becomes "199301" and goes on to the rule. The
// dismissal day is passed only when comDia is set.
Aceite CriticasLinha::CriticaCompetenciaCampo(bool comDia) {
  const std::string& campo = Texto(C::medCompetencia);
  std::string competencia = CompetenciaDoAcerto();
  if (Vazio(campo)) return RecusaCodigo(C::medCompetencia, 10);
  if (campo.size() != 6 || !SoDigitos(campo))
    return RecusaCodigo(C::medCompetencia, 12);
  if (ValorZero(competencia)) return RecusaCodigo(C::medCompetencia, 10);
  if (competencia <= "199212")
    return RecusaTexto(C::medCompetencia,
                       "A Competência não pode ser menor que 1993."_cp);
  bool fora = false;
  if (int erro =
          CriticaCompetencia(competencia, "X", Texto(C::medAdmissao), fora,
                             comDia ? Texto(C::medDiaDesl) : std::string(),
                             mes_.Competencia, Texto(C::medTipoMov)))
    return RecusaCodigo(C::medCompetencia, erro);
  return {};
}

// The rule is judged first. Only a valid type is refused with 112 for lack of stock, and an
// admission clears the dismissal day, since it has none.
Aceite CriticasLinha::CriticaTipoMovCampo(bool estoqueInsuficiente) {
  int admissoes = 0, desligamentos = 0;
  if (int erro = CriticaTipoMov(Texto(C::medTipoMov), Texto(C::medPISPASEP),
                                admissoes, desligamentos, referencias_))
    return RecusaCodigo(C::medTipoMov, erro);
  if (estoqueInsuficiente) return RecusaCodigo(C::medTipoMov, 112);
  if (Admissao()) Campo(C::medDiaDesl).clear();
  return {};
}

// Admissions have no dismissal day to check. The padded day joins the row's "mmaaaa" to make
// "ddmmaaaa": "5" and "031995" give "05031995". An invalid date is refused with its own message
// only at save. On exit it gets code 145, and only under stock control. The under-12 warning
// passes.
Aceite CriticasLinha::CriticaDiaCampo(bool naGravacao) {
  if (Admissao()) return {};
  std::string& dia = Campo(C::medDiaDesl);
  if (!Vazio(dia)) dia = PreencheEsquerda(dia, '0', 2);
  std::string data = dia + MesAnoDaRegra();
  if (naGravacao && !DataValida(data))
    return RecusaTexto(C::medDiaDesl, "Dia do desligamento inválido."_cp);
  int erro = CriticaDiaDesligamento(
      dia, Texto(C::medTipoMov), CompetenciaDaRegra(), Texto(C::medNascimento));
  if (erro && erro != kAvisoMenorDe12NoDesligamento)
    return RecusaCodigo(C::medDiaDesl, erro);
  if (!naGravacao) {
    if (regras_.controlaEstoque && !DataValida(data))
      return RecusaCodigo(C::medDiaDesl, 145);
    return {};
  }
  auto admitido = LeDataDDMMAAAA(Texto(C::medAdmissao));
  auto desligado = LeDataDDMMAAAA(data);
  // The two dates are compared only when both can be read.
  if (admitido && desligado && *admitido > *desligado)
    return RecusaTexto(C::medDiaDesl,
                       "Dia do Desligamento anterior a Data de Admissão."_cp);
  return {};
}

Aceite CriticasLinha::CriticaNascimentoCampo(bool naGravacao) {
  const std::string& nascimento = Texto(C::medNascimento);
  auto nascido = LeDataDDMMAAAA(nascimento);
  // The system date is read in its slashed form; a birth after it is refused before the rule runs.
  auto hoje = LeDataBarras(mes_.DataSistema);
  if (nascido && hoje && *nascido > *hoje)
    return RecusaTexto(C::medNascimento,
                       "Data de Nascimento maior que a Data do Sistema");
  // An admission is measured against its admission date, and any other row against its dismissal
  // day in the row's month.
  std::string referencia = Admissao() ? Texto(C::medAdmissao)
                                      : Texto(C::medDiaDesl) + MesAnoDaRegra();
  int erro = CriticaNascimento(nascimento, referencia, Texto(C::medTipoMov));
  if (erro == kAvisoMaisDe80Anos) {
    if (!naGravacao) return {};
    return PerguntaOuRecusa(C::medNascimento, kPerguntaMaisDe80Anos);
  }
  if (erro) return RecusaCodigo(C::medNascimento, erro);
  return {};
}

// Only a blank or readable salary goes on. The field is rewritten in its formatted form from the
// cents it was read as.
Aceite CriticasLinha::CriticaSalarioCampo(bool naGravacao) {
  std::string& texto = Campo(C::edSalario);
  Salario salario = LeSalario(texto);
  if (salario.leitura != LeituraSalario::Valida &&
      salario.leitura != LeituraSalario::Vazia)
    return RecusaTexto(C::edSalario, MensagemSalario(salario.leitura));
  texto = FormataSalario(salario.centavos);
  int erro =
      CriticaRemuneracao(std::to_string(salario.centavos), mes_.SalarioMinimo,
                         Texto(C::medHoras), Texto(C::medInstrucao));
  // Codes that are not salary warnings are refused, or accepted when zero. The warnings pass on
  // exit, and at save each asks its own question; any warning other than the two named asks the
  // below-minimum one.
  if (!AvisoDoSalario(erro))
    return erro ? Aceite(RecusaCodigo(C::edSalario, erro)) : Aceite();
  if (!naGravacao) return {};
  const char* pergunta = erro == kAvisoSalarioAbaixoDoProporcional
                             ? kPerguntaSalarioAbaixoDoProporcional
                         : erro == kAvisoSalarioAcimaDaMedia
                             ? kPerguntaSalarioAcimaDaMedia
                             : kPerguntaSalarioAbaixoDoMinimo;
  return PerguntaOuRecusa(C::edSalario, pergunta);
}

Aceite CriticasLinha::CriticaHorasCampo(bool naGravacao) {
  std::string& horas = Campo(C::medHoras);
  if (!Vazio(horas)) horas = PreencheEsquerda(horas, '0', 2);
  int erro = CriticaHorasTrab(horas, CentavosDoSalario(), mes_.SalarioMinimo);
  // The half-minimum warning is the only code that does not end here. At save it asks a question
  // unless the employee is an apprentice.
  if (erro != kAvisoSalarioAbaixoDaMetadeDoMinimo)
    return erro ? Aceite(RecusaCodigo(C::medHoras, erro)) : Aceite();
  if (!naGravacao || AprendizSim()) return {};
  return PerguntaOuRecusa(C::medHoras, kPerguntaMetadeDoMinimo);
}

Aceite CriticasLinha::CriticaAdmissaoCampo() {
  const std::string& admissao = Texto(C::medAdmissao);
  std::string acerto;
  // With a typed competência, an admission in a later month than the correction month is refused.
  // The comparison needs a readable admission date and a positive number from the acerto; without
  // a typed month the acerto stays empty for the rule.
  if (regras_.competenciaDigitada) {
    acerto = CompetenciaDoAcerto();
    auto admitido = LeDataDDMMAAAA(admissao);
    long long mes = NumeroOuMenosUm(acerto);
    if (admitido && mes > 0 && MesAno(*admitido) > mes)
      return RecusaTexto(C::medAdmissao,
                         "A Data de Admissão não pode ser maior que a "_cp
                         "Competência do ACERTO"_cp);
  }
  int erro = CriticaAdmissao(admissao, Texto(C::medTipoMov), acerto,
                             mes_.SalarioMinimo, CentavosDoSalario(),
                             Texto(C::medNascimento), regras_.registro,
                             mes_.Competencia);
  // Admission warnings pass without a question, both on exit and at save.
  if (erro && !AvisoDaAdmissao(erro)) return RecusaCodigo(C::medAdmissao, erro);
  return {};
}

Aceite CriticasLinha::CriticaAprendizCampo() {
  // The apprentice rules run only when Aprendiz is "1"; their warnings pass.
  if (!AprendizSim()) return {};
  int erro = CriticaAprendiz(Texto(C::medAdmissao), Texto(C::medNascimento),
                             Texto(C::medHoras), Texto(C::medInstrucao),
                             mes_.SalarioMinimo, CentavosDoSalario(),
                             Texto(C::rgAprendiz), Texto(C::rgDeficiencia));
  if (erro && !AvisoDoAprendiz(erro)) return RecusaCodigo(C::rgAprendiz, erro);
  return {};
}

Aceite CriticasLinha::CriticaSimples(CampoMov campo) {
  std::string& texto = Campo(campo);
  int erro = 0;
  switch (campo) {
    case C::rgAtualizacao:
      erro = CriticaAtualizacao(texto);
      break;
    case C::rgSexo:
      erro = CriticaSexo(texto);
      break;
    case C::medCBO:
      erro = CriticaCBO(texto, "CBO2000", referencias_);
      break;
    case C::medInstrucao:
      // Instrução and CTPS are padded to 2 and 8 digits only when filled, so a blank field reaches
      // its rule still blank.
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 2);
      erro = CriticaInstrucao(texto, Texto(C::medCBO), "CBO2000", referencias_);
      break;
    case C::medCTPS:
      if (!Vazio(texto)) texto = PreencheEsquerda(texto, '0', 8);
      erro = CriticaCTPS(texto);
      break;
    case C::medSerieCTPS:
      erro = CriticaSerieCTPS(texto);
      break;
    case C::medUFCTPS:
      erro = CriticaUFCTPS(texto, referencias_);
      break;
    case C::medRacaCor:
      erro = CriticaRacaCor(texto, referencias_);
      break;
    case C::rgDeficiencia:
      erro = CriticaDeficiencia(texto);
      break;
    case C::medTipoDeficiencia:
      // The deficiency type is judged only when Deficiência is "1"; otherwise any text it holds is
      // accepted.
      if (Texto(C::rgDeficiencia) == "1")
        erro = CriticaTipoDeficiencia(texto, referencias_);
      break;
    default:
      break;
  }
  if (erro) return RecusaCodigo(campo, erro);
  return {};
}

// The checks of "&Gravar" in their order; the first refusal ends the save.
Aceite CriticasLinha::ValidaGravacao(bool estoqueInsuficiente) {
  // The order carries the normalisation along. For example, the hours check reads the salary's
  // cents after the salary check has rewritten that field, and the admission check reads the
  // padded hours and salary.
  Aceite aceite = PrimeiraRecusa(
      [&] { return CriticaPIS(); }, [&] { return CriticaCPFCampo(); },
      [&] { return CriticaNomeCampo(); }, [&] { return CriticaCEPCampo(); },
      [&] { return CriticaTipoMovCampo(estoqueInsuficiente); },
      [&] { return CriticaDiaCampo(true); },
      [&] { return CriticaSimples(C::rgSexo); },
      [&] { return CriticaNascimentoCampo(true); },
      [&] { return CriticaSimples(C::medCBO); },
      [&] { return CriticaSimples(C::medInstrucao); },
      [&] { return CriticaSalarioCampo(true); },
      [&] { return CriticaHorasCampo(true); },
      [&] { return CriticaAdmissaoCampo(); });
  if (!aceite) return aceite;
  // These fields are judged after the lambdas above, in this order, by the same simple rules as on
  // exit.
  for (C campo : {C::medCTPS, C::medSerieCTPS, C::medUFCTPS, C::medRacaCor,
                  C::rgDeficiencia, C::medTipoDeficiencia})
    if (aceite = CriticaSimples(campo); !aceite) return aceite;
  // At save the competência and the update field are judged only when the competência is typed,
  // and the competência then with the dismissal day.
  if (regras_.competenciaDigitada) {
    aceite = PrimeiraRecusa([&] { return CriticaCompetenciaCampo(true); },
                            [&] { return CriticaSimples(C::rgAtualizacao); });
    if (!aceite) return aceite;
  }
  // The apprentice check comes last, once admission, birth, hours, instrução and salary have all
  // passed.
  return CriticaAprendizCampo();
}

}  // namespace quv
