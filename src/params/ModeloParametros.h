#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "base/interacao.h"
#include "base/recusa.h"
#include "base/textos_campos.h"
#include "data/banco.h"
#include "params/configuracao.h"
#include "params/parametros_sistema.h"
#include "rules/referencias.h"

// The "Atualizar Parâmetros" window without its widgets: the competência in
// force, the minimum wage and the declarant of QuvD00 as field texts, the
// check of each field when it is left moving forward, the checks of every
// field and the save of "&Gravar", and the question of "&Fechar". Shared by
// the window and quvcli. Texts are Windows-1252.

namespace quv {

// The fields in tab order; each enumerator is the component's name.
enum class CampoParametros {
  medcompetencia,    // "mmaaaa"
  edsalariominimo,   // "1.518,00"; stored as "1518,00"
  medidentificador,  // 14 digits (CNPJ) or 12 (CEI)
  edrazaosocial,
  edendereco,
  medcep,
  meduf,
  medDDD,
  medtelefone,
  medramal,
  medCPF,
  edcontato,
  edemail,
};
inline constexpr std::size_t kNumCamposParametros = 13;

// The component name of a field ("medcompetencia", ...).
const char* NomeCampo(CampoParametros campo);

// An "aaaamm" competência as the field shows it, "mmaaaa"; a text of
// another length comes back as it is.
std::string CompetenciaDoCampo(const std::string& competencia);

// Component names of the controls that are not text fields.
inline constexpr const char* kRdbCGC = "rdbCGC";
inline constexpr const char* kRdbCEI = "rdbCEI";
inline constexpr const char* kBtnGravar = "btnGravar";
inline constexpr const char* kBtnFechar = "btnFechar";
inline constexpr const char* kBtnAjuda = "btnAjuda";

// How "&Fechar" ended.
enum class Fechamento {
  Cancelado,  // closes with cancel, nothing saved
  Gravado,    // the user chose to save and the save succeeded: closes with OK
  Permanece,  // the chosen save was refused: the window stays open
};

class ModeloParametros {
 public:
  // Fills the fields from QuvD00 as the window shows them. `parametros`
  // gives the month in force for the checks and is reloaded after a save;
  // every reference must outlive the model.
  ModeloParametros(Banco& banco, const Referencias& referencias,
                   const Configuracao& configuracao,
                   ParametrosSistema& parametros, Interacao& interacao);

  const std::string& Texto(CampoParametros campo) const;

  // Puts a typed text in the field as the field holds it: separators of
  // masked fields dropped, upper or lower case applied. False, leaving the
  // field as it was, when the text holds a character the field refuses or
  // more than it takes (see TamanhoMaximo).
  bool Define(CampoParametros campo, const std::string& texto);

  // Characters (digits for masked fields) the field takes; the identifier
  // takes 14 for a CNPJ and 12 for a CEI.
  std::size_t TamanhoMaximo(CampoParametros campo) const;

  // Identifier type chosen: "1" CNPJ (rdbCGC) or "2" CEI (rdbCEI).
  const std::string& Tipo() const { return tipo_; }

  // Choosing a type: clears the identifier, or shows the stored one when the
  // stored type is the one chosen.
  void EscolheTipo(const std::string& tipo);

  // Entry mask of the identifier for the chosen type.
  std::string MascaraIdentificador() const;

  // The field got the focus: its text is remembered to tell a change.
  void Entra(CampoParametros campo);

  // The field loses the focus to the control named `destino`. Its check runs
  // when `destino` lies later in the tab order and is neither "&Fechar" nor
  // "&Ajuda"; answers the field's refusal.
  Aceite Sai(CampoParametros campo, const std::string& destino);

  // Runs the field's check now: normalises the text as the window shows it
  // afterwards and answers its refusal.
  Aceite Critica(CampoParametros campo);

  // "&Gravar" is enabled: competência, wage, identifier, company name,
  // address, CEP, UF, area code, telephone and contact are all filled.
  bool GravarHabilitado() const;

  // "&Gravar": every check in tab order, the question about a month without
  // a generated file, then QuvD00 and the declarant's own establishment in
  // QUVESTABCAD written in one transaction and the parameters reloaded.
  // True when saved (the window closes with OK); else the first refusal
  // (empty when the month question was answered No or the database
  // failed, whose message was shown).
  Aceite Grava();

  // "&Fechar": when a field was changed, asks whether to save and saves on
  // Yes, leaving the save's answer in `gravacao`.
  Fechamento Fecha(Aceite& gravacao);

  // A field or the identifier type was changed since the window opened.
  bool Alterado() const { return alterado_; }

  // The UF lookup (button spduf or F8 in meduf): a chosen UF is written in
  // the field and the focus goes to medDDD. True when one was chosen.
  bool ConsultaUF();

  // The control the last lookup moved the focus to, once; "" when none.
  std::string TomaFoco() { return std::exchange(foco_, std::string()); }

 private:
  std::string& Campo(CampoParametros campo);
  Recusa RecusaCodigo(CampoParametros campo, int codigo) const;
  static Recusa RecusaTexto(CampoParametros campo, const std::string& mensagem);
  std::string Identificador14() const;
  std::string CompetenciaDigitada() const;  // "aaaamm" of the field

  Aceite CriticaCompetenciaCampo();
  Aceite CriticaSalario();
  Aceite CriticaIdentificador();
  Aceite CriticaNome(CampoParametros campo);
  Aceite CriticaTelefoneCampo();
  Aceite CriticaCPFCampo();
  Aceite CriticaEmailCampo();
  bool ConfirmaTroca();
  bool GravaBase();

  Banco& banco_;
  const Referencias& referencias_;
  const Configuracao& configuracao_;
  ParametrosSistema& parametros_;
  Interacao& interacao_;

  TextosCampos<CampoParametros, kNumCamposParametros> textos_;
  std::string tipo_ = "1";
  std::string tipoArmazenado_;
  std::string identificadorArmazenado_;
  std::string competenciaInicial_;  // "aaaamm" when the window opened
  std::string gerouArquivo_;
  std::string textoAoEntrar_;
  bool alterado_ = false;
  std::string foco_;
};

}  // namespace quv
