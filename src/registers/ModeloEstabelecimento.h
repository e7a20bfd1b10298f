#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/interacao.h"
#include "base/recusa.h"
#include "data/banco.h"
#include "registers/campos_estab.h"
#include "registers/criticas_estab.h"
#include "rules/referencias.h"

// The "Cadastro de Estabelecimento" window without its widgets: the
// identification of an establishment (with the reactivation of one that
// closed in an earlier month), its fields as texts with the check run on
// leaving each one, the two questions, the enabled commands and the state,
// the save of the register and stock rows in one transaction, change,
// deletion and reset. Shared by the window and quvcli. Texts are
// Windows-1252.

namespace quv {

// Component names of the window's other controls.
namespace componente_estab {
inline constexpr const char* kRdbCGC = "rdbCGC";
inline constexpr const char* kRdbCEI = "rdbCEI";
inline constexpr const char* kSpbtnConsEstab = "spbtnConsEstab";
inline constexpr const char* kSpbtnUF = "spbtnUF";
inline constexpr const char* kSpbtnCNAE = "spbtnCNAE";
inline constexpr const char* kRgpEncerra = "rgpEncerra";
inline constexpr const char* kRgpPrimeiraDecla = "rgpPrimeiraDecla";
inline constexpr const char* kBtnAlterar = "btnAlterar";
inline constexpr const char* kBtnExcluir = "btnExcluir";
inline constexpr const char* kBtnGravar = "btnGravar";
inline constexpr const char* kBtnCancelar = "btnCancelar";
inline constexpr const char* kBtnFechar = "btnFechar";
inline constexpr const char* kBtnAjuda = "btnAjuda";
}  // namespace componente_estab

enum class EstadoEstab {
  Identificacao,  // only the type and identifier can be typed
  Novo,           // an establishment not yet registered
  Consulta,       // a registered one shown read-only
  Alteracao,      // "&Alterar" pressed in Consulta
};

// Title and text of the size-class explanation panel of item "1" to "4".
struct ExplicacaoPorte {
  const char* titulo;
  const char* texto;
};
const ExplicacaoPorte& ExplicaPorte(const std::string& porte);

class ModeloEstabelecimento {
 public:
  // `competencia` is the competência in force (aaaamm), already released
  // by the month guard; every reference must outlive the model.
  ModeloEstabelecimento(Banco& banco, const Referencias& referencias,
                        Interacao& interacao, int competencia);
  // The checks hold the model's own fields.
  ModeloEstabelecimento(const ModeloEstabelecimento&) = delete;
  ModeloEstabelecimento& operator=(const ModeloEstabelecimento&) = delete;

  const std::string& Texto(CampoEstab campo) const;

  // Puts a typed text in the field as the field holds it: separators of
  // masked fields dropped, upper or lower case applied. False, leaving the
  // field as it was, when the text holds a character the field refuses or
  // more than it takes.
  bool Define(CampoEstab campo, const std::string& texto);
  std::size_t TamanhoMaximo(CampoEstab campo) const;

  // Identifier type chosen: "1" CNPJ (rdbCGC) or "2" CEI (rdbCEI); choosing
  // one clears the identifier.
  const std::string& Tipo() const { return tipo_; }
  void EscolheTipo(const std::string& tipo);
  std::string MascaraIdentificador() const;

  // The field got the focus.
  void Entra(CampoEstab campo);

  // The field loses the focus to the control named `destino`. Leaving the
  // identifier runs the identification (unless towards "&Fechar",
  // "&Ajuda" or a type button); the other fields run their check when
  // moving forward (the company name and the first day on every exit),
  // never towards "&Cancelar" or "&Ajuda", nor towards anything that is not
  // a control of the window (another window). Answers the field's refusal;
  // a declined reactivation is refused with no field, the window reset.
  Aceite Sai(CampoEstab campo, const std::string& destino);

  EstadoEstab Estado() const { return estado_; }

  // Whether the named command button is enabled now.
  bool Habilitado(const std::string& botao) const;

  // "&Gravar" is enabled: new or changing, the company name was entered,
  // and name, address, CEP, UF, first day and CNAE are filled.
  bool GravarHabilitado() const;

  // The data fields and the two questions accept input.
  bool DadosEditaveis() const {
    return estado_ == EstadoEstab::Novo || estado_ == EstadoEstab::Alteracao;
  }

  // The question " Encerra Atividade Empresariais ? ": entering it takes
  // the stored answer; choosing Sim closes the establishment in this month.
  void EntraEncerra();
  void RespondeEncerra(bool sim);
  // The answer shown: none after a reset, else Sim (true) or Não.
  const std::optional<bool>& Encerra() const { return encerra_; }

  // The question " 1ª vez que informa ao DOVRA ? ".
  void RespondePrimeiraDeclaracao(bool sim);
  bool PrimeiraDeclaracao() const { return primeiraDecla_ == "1"; }

  // The labels of the identification panel and the read-only totals.
  bool Autorizado() const { return declarante_; }
  bool MostraTotais() const { return mostraTotais_; }
  std::int64_t TotalAdm() const { return totalAdm_; }
  std::int64_t TotalDesl() const { return totalDesl_; }
  std::int64_t EstoqueFinal() const;

  // The competência in force as the window shows it, "MM/AAAA".
  std::string CompetenciaMesAno() const;

  // Description of the CNAE 2.0 code in the field; empty when unknown.
  std::string DescricaoCNAE() const;

  // The establishment picker button: enabled when the identifier field is
  // entered and the picker has establishments of the type; disabled once
  // the identification ran.
  bool ConsultaEstabHabilitada() const { return consultaEstab_; }

  // A choice of the picker: the identifier (14 characters as stored) is
  // put in the field and the identification runs as when the focus goes
  // on to the company name.
  Aceite EscolheEstabelecimento(const std::string& identificador);

  // The UF and CNAE lookups (their buttons or F8): a chosen code replaces
  // the field's text and the focus moves on. True when one was chosen.
  bool ConsultaUF();
  bool ConsultaCNAE();

  // "&Gravar": every check in order, then the register row, the stock row,
  // the recount of its totals and the declarant's own data written in one
  // transaction, and the reset. True when saved; else the first refusal
  // (empty when nothing was done or the database failed, whose message was
  // shown).
  Aceite Grava();

  // "&Alterar": the shown establishment becomes editable.
  void Altera();

  // "&Excluir": refused while the establishment has movements in the month
  // or any correction; otherwise, on confirmation, its register row and
  // stock row of the month are deleted in one transaction. True when
  // deleted.
  bool Exclui();

  // "&Cancelar": after a change, asks and resets on Yes. True when reset.
  bool Cancela();

  // Back to the identification of another establishment.
  void Reinicia();

  // The control the last steps moved the focus to (component name), once:
  // the next field after a check, the company name or "&Alterar" after the
  // identification, the identifier after a reset; "" when none.
  std::string TomaFoco() { return std::exchange(foco_, std::string()); }

 private:
  std::string& Campo(CampoEstab campo);
  Aceite Identifica();
  bool LeCadastro();
  bool LeEstoque();
  Aceite Reativa();
  void MostraCadastrado();
  void AbreNovo();
  Aceite ConfirmaPrimeiroDia();
  bool GravaBase();
  bool TemMovimentos();
  std::string Identificador14() const;
  void AtualizaConsultaEstab();

  Banco& banco_;
  const Referencias& referencias_;
  Interacao& interacao_;
  int competencia_;

  TextosEstab textos_;
  std::string tipo_ = "1";
  std::string identificador_;  // 14 characters, once identified
  EstadoEstab estado_ = EstadoEstab::Identificacao;
  std::int64_t numRegCadastro_ = 0;  // 0 while the register row is new
  std::string alteracaoArmazenada_;
  std::string alteracaoPendente_ = "1";
  std::optional<bool> encerra_;
  std::string primeiraDecla_ = "2";
  std::int64_t totalAdm_ = 0;
  std::int64_t totalDesl_ = 0;
  bool mostraTotais_ = false;
  bool modoAlteracao_ = false;
  bool declarante_ = false;
  bool alterado_ = false;
  bool visitado_ = false;
  bool consultaEstab_ = false;
  std::string cnaeLembrado_;
  std::string primeiroDiaLembrado_;
  std::string foco_;
  CriticasEstab criticas_;
};

}  // namespace quv
