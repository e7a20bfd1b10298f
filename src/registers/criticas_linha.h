#pragma once

#include <string>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "base/recusa.h"
#include "registers/campos_movimento.h"
#include "registers/regras_cadastro.h"
#include "rules/referencias.h"

// The checks of the fields of one movement or correction as the
// master-detail registers run them: on leaving a field and, in tab order
// with their questions, at "&Gravar". Each check normalises the text it
// judges. The lookup of the employee's earlier rows, which leaving the
// PIS/PASEP also runs, belongs to the form (ModeloMesDet). Texts are
// Windows-1252.

namespace quv {

// The questions the checks ask at "&Gravar", answered Yes to keep the value.
inline constexpr const char* kPerguntaMaisDe80Anos =
    "Empregado com idade superior a 80 anos.\rConfirma ?";
inline constexpr const char* kPerguntaSalarioAbaixoDoProporcional =
    "Confirma Salário Mensal menor do que o mínimo permitido?"_cp;
inline constexpr const char* kPerguntaSalarioAcimaDaMedia =
    "Confirma Salário Mensal superior a média?"_cp;
inline constexpr const char* kPerguntaSalarioAbaixoDoMinimo =
    "Confirma Salário Mensal informado inferior ao Salário Mínimo?"_cp;
inline constexpr const char* kPerguntaMetadeDoMinimo =
    "Salário Mensal menor que 1/2 salário mínimo.\rConfirma ?"_cp;

class CriticasLinha {
 public:
  // Every reference, `campos` included, must outlive the checks.
  CriticasLinha(const RegrasCadastro& regras, const Referencias& referencias,
                const MesDoCadastro& mes, Interacao& interacao,
                TextosMovimento& campos);

  // The check of a field on leaving it (of the PIS/PASEP, its number).
  // `estoqueInsuficiente` tells that the row would dismiss more employees
  // than the establishment has.
  Aceite Critica(CampoMov campo, bool estoqueInsuficiente);
  // The PIS/PASEP's number: filled, eleven digits and its check digit.
  Aceite CriticaPIS();
  // The checks of "&Gravar" in their order; the first refusal ends them.
  Aceite ValidaGravacao(bool estoqueInsuficiente);

  // The movement type in hand admits.
  bool Admissao() const;
  // The class of the movement type in hand: "1" admission, "2" dismissal,
  // "" when unknown.
  std::string ClasseDoTipo() const;
  // The corrected month typed, as "aaaamm".
  std::string CompetenciaDoAcerto() const;

 private:
  const std::string& Texto(CampoMov campo) const { return campos_[campo]; }
  std::string& Campo(CampoMov campo) { return campos_[campo]; }
  Recusa RecusaCodigo(CampoMov campo, int codigo) const;
  static Recusa RecusaTexto(CampoMov campo, const std::string& mensagem);
  Aceite PerguntaOuRecusa(CampoMov campo, const std::string& pergunta);
  std::string CompetenciaDaRegra() const;  // the month a row belongs to
  std::string MesAnoDaRegra() const;       // its "mmaaaa"
  bool AprendizSim() const;
  std::string CentavosDoSalario() const;
  // `naGravacao` asks the questions the exit accepts silently.
  Aceite CriticaCPFCampo();
  Aceite CriticaNomeCampo();
  Aceite CriticaCEPCampo();
  Aceite CriticaCompetenciaCampo(bool comDia);
  Aceite CriticaTipoMovCampo(bool estoqueInsuficiente);
  Aceite CriticaDiaCampo(bool naGravacao);
  Aceite CriticaNascimentoCampo(bool naGravacao);
  Aceite CriticaSalarioCampo(bool naGravacao);
  Aceite CriticaHorasCampo(bool naGravacao);
  Aceite CriticaAdmissaoCampo();
  Aceite CriticaAprendizCampo();
  Aceite CriticaSimples(CampoMov campo);

  const RegrasCadastro& regras_;
  const Referencias& referencias_;
  const MesDoCadastro& mes_;
  Interacao& interacao_;
  TextosMovimento& campos_;
};

}  // namespace quv
