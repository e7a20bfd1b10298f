/*
 * Decodes records C (movement) and X (correction) into the movement panel and rebuilds their
 * lines. The PIS/PASEP and sequence are kept outside the editable fields and written back
 * unchanged. Correction-only fields are read and written only when Acerto() is true. Descriptions
 * are filled last, because the disability-type lookup asks CampoHabilitado, which needs the
 * disability choice already set.
 */
#include "base/texto.h"
#include "declaration/consulta/FichaConsulta.h"
#include "declaration/layout/layout.h"
#include "rules/salario.h"

// Records C and X in the file viewer: a movement or a correction.

namespace quv {

namespace {

using C = CampoConsulta;

// A field of the line at its 1-based position, trimmed.
std::string Pos(const std::string& linha, std::size_t posicao,
                std::size_t largura) {
  return Apara(Le(linha, {posicao, largura}));
}

std::string Zeros(const std::string& texto, std::size_t largura) {
  return PreencheEsquerda(texto, '0', largura);
}

// The number of a choice, "0" when none is chosen.
std::string NumeroOuZero(CampoConsulta campo, const std::string& texto) {
  int numero = NumeroEscolha(campo, texto);
  return numero < 0 ? "0" : std::to_string(numero);
}

}  // namespace

void FichaConsulta::MostraMovimento(const std::string& linha) {
  MostraIdentificador(linha);
  pis_ = Le(linha, {22, 11});
  Campo(C::edtNome) = Pos(linha, 70, 40);
  // Turns the single digit at `posicao` into the field's choice text. A non-digit reaches
  // TextoEscolha as -1.
  auto escolha = [&](C campo, std::size_t posicao) {
    int numero = static_cast<int>(NumeroOuMenosUm(Le(linha, {posicao, 1})));
    Campo(campo) = TextoEscolha(campo, numero);
  };
  escolha(C::cbSexo, 33);
  Campo(C::medNascimento) = Pos(linha, 34, 8);
  Campo(C::edtCTPS) = Pos(linha, 110, 8);
  Campo(C::edtSerieCTPS) = Pos(linha, 118, 4);
  Campo(C::edtUFCTPS) = Pos(linha, 138, 2);
  // Instruction is taken untrimmed and zero-filled, so a one-digit code such as "5 " is not
  // shortened first.
  Campo(C::edtInstrucao) = PreencheEsquerda(Le(linha, {42, 2}), '0', 2);
  Campo(C::medAdmissao) = Pos(linha, 58, 8);
  // A CBO missing from the table keeps its own code beside "ERRO", so it
  // is written back as it was read.
  Campo(C::edtCBO) = Pos(linha, 131, 6);
  Campo(C::edtRacaCor) = Pos(linha, 129, 1);
  escolha(C::cbDeficiencia, 130);
  // The kind of disability is read only for choice 1, matching CampoHabilitado, so it stays blank
  // otherwise.
  if (NumeroDe(C::cbDeficiencia) == 1)
    Campo(C::edtTipoDeficiencia) = Pos(linha, 140, 1);
  std::string salario = Pos(linha, 48, 8);
  long long centavos = NumeroOuMenosUm(salario);
  // A numeric amount in cents is shown formatted. Anything else is shown as read, so the salary
  // check can report it.
  Campo(C::edtSalario) = centavos < 0 ? salario : FormataSalario(centavos);
  Campo(C::edtHoras) = Pos(linha, 56, 2);
  Campo(C::edtTipoMovimento) = Pos(linha, 66, 2);
  std::string dia = Pos(linha, 68, 2);
  // A day of "00" means no dismissal and shows as blank.
  Campo(C::edtDiaDesligamento) = dia == "00" ? "" : dia;
  escolha(C::cbAprendiz, 137);
  Campo(C::medCPF) = Pos(linha, 141, 11);
  Campo(C::medCEPMov) = Pos(linha, 152, 8);
  if (Acerto()) {
    Campo(C::medCompetenciaAcerto) = Pos(linha, 123, 6);
    escolha(C::cbAtualizacao, 122);
  }
  for (C campo : {C::edtInstrucao, C::edtCBO, C::edtRacaCor,
                  C::edtTipoDeficiencia, C::edtTipoMovimento})
    AtualizaDescricao(campo);
  // An admission has no day of dismissal, so whatever the line held is dropped and later written
  // as "00".
  if (Admissao()) Campo(C::edtDiaDesligamento).clear();
}

std::string FichaConsulta::MontaMov(const std::string& linha) const {
  RegistroMovimento m;
  m.tipoRegistro = std::string(1, Registro());
  m.tipoIdentificador = Le(linha, {2, 1});
  m.identificador = m.tipoIdentificador == "2" ? "00" + Le(linha, {5, 12})
                                               : Le(linha, {3, 14});
  m.sequencia = sequencia_;
  m.pisPasep = pis_;
  m.sexo = NumeroOuZero(C::cbSexo, Texto(C::cbSexo));
  m.nascimento = Zeros(Texto(C::medNascimento), 8);
  m.instrucao = Zeros(Texto(C::edtInstrucao), 2);
  m.enchimento = "    ";
  // The salary's punctuation is removed before zero-filling back to 8 digits, so a formatted
  // amount returns to a cents figure.
  m.remuneracao = Zeros(RemovePontuacao(Texto(C::edtSalario)), 8);
  m.horas = Zeros(Texto(C::edtHoras), 2);
  m.admissao = Zeros(Texto(C::medAdmissao), 8);
  m.tipoMovimento = Zeros(Texto(C::edtTipoMovimento), 2);
  m.diaDesligamento = Zeros(Texto(C::edtDiaDesligamento), 2);
  m.nome = Apara(Texto(C::edtNome));
  m.ctps = Zeros(Texto(C::edtCTPS), 8);
  m.serieCtps = Apara(Texto(C::edtSerieCTPS));
  if (Acerto()) {
    // An update code the choices do not know (such as "3") becomes "0".
    m.atualizacao = NumeroOuZero(C::cbAtualizacao, Texto(C::cbAtualizacao));
    // The competência is padded on the right, so a short entry keeps its leading digits in place.
    m.competenciaAcerto =
        PreencheDireita(Texto(C::medCompetenciaAcerto), '0', 6);
  }
  m.racaCor = Zeros(Texto(C::edtRacaCor), 1);
  m.deficiencia = NumeroOuZero(C::cbDeficiencia, Texto(C::cbDeficiencia));
  m.cbo = Zeros(Texto(C::edtCBO), 6);
  m.aprendiz = NumeroOuZero(C::cbAprendiz, Texto(C::cbAprendiz));
  m.ufCtps = Apara(Texto(C::edtUFCTPS));
  m.tipoDeficiencia = Zeros(Texto(C::edtTipoDeficiencia), 1);
  m.cpf = Zeros(Texto(C::medCPF), 11);
  m.cep = Zeros(Texto(C::medCEPMov), 8);
  return MontaMovimento(m, kTamanhoAtual);
}

}  // namespace quv
