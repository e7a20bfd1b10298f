#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "base/interacao.h"
#include "declaration/analise/dados_dialogos.h"
#include "rules/referencias.h"

// The first-day confirmation of an establishment without its window: the
// six fields as texts, read-only until "&Alterar", the checks of the CEP
// and the UF when they are left, whether "&Confirmar" may be pressed, the
// UF lookup and the question that guards a changed number.

namespace quv {

// The fields in tab order.
enum class CampoPrimeiroDia { Razao, Endereco, Bairro, Cep, Uf, Numero };
inline constexpr std::size_t kNumCamposPrimeiroDia = 6;

// Component name of a field: "EdRazao", "EdEnder", "EdBairro", "MEdCep",
// "EdUF" or "EdPrimDia".
const char* NomeCampoPrimeiroDia(CampoPrimeiroDia campo);

// Entry of a field: its mask (empty for free text) and its length.
struct EntradaPrimeiroDia {
  const char* mascara;
  int maximo;
  bool maiusculas;
};
EntradaPrimeiroDia EntradaDe(CampoPrimeiroDia campo);

class ModeloPrimeiroDia {
 public:
  // The references and the interaction must outlive the model.
  ModeloPrimeiroDia(const DadosPrimeiroDia& dados,
                    const Referencias& referencias, Interacao& interacao);

  // Type, identifier and the caption of the number, as given.
  const DadosPrimeiroDia& Dados() const { return dados_; }

  const std::string& Texto(CampoPrimeiroDia campo) const;

  // A change of a field: its text, and "&Confirmar" enabled by that field
  // alone (the number needs digits, any other field some text).
  void Define(CampoPrimeiroDia campo, const std::string& texto);

  // The fields take typing only after "&Alterar".
  bool Editavel() const { return editavel_; }
  void Altera() { editavel_ = true; }

  bool ConfirmarHabilitado() const { return confirmarHabilitado_; }

  // The check run when the field is left forward (not towards "&Cancelar"):
  // the CEP rule for the CEP, the UF rule for the UF, nothing for the rest.
  // A refusal shows the rule's message and answers false.
  bool Sai(CampoPrimeiroDia campo);

  // The UF lookup: a chosen code replaces the UF; true when one was chosen.
  bool ConsultaUF();

  // "&Confirmar": a number other than the one shown at opening stands only
  // when the user answers Yes; on No the number goes back to the one at
  // opening and false is answered (the dialog stays open on the number).
  bool Confirma();

  // The data the dialog answers when confirmed: the number zero-filled to
  // 5, the company name, address, bairro, UF and the CEP's digits.
  DadosPrimeiroDia Resultado() const;

 private:
  std::string& Campo(CampoPrimeiroDia campo);

  DadosPrimeiroDia dados_;
  const Referencias& referencias_;
  Interacao& interacao_;
  std::string numeroOriginal_;
  bool editavel_ = false;
  bool confirmarHabilitado_ = true;
};

}  // namespace quv
