#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "base/recusa.h"
#include "data/banco.h"
#include "registers/campos_movimento.h"
#include "registers/criticas_linha.h"
#include "registers/mestre_mes_det.h"
#include "registers/regras_cadastro.h"
#include "registers/tabela_movimentos.h"
#include "rules/referencias.h"

// The movement and correction registers without their widgets: the state
// of the window over its master (MestreMesDet: the establishment in hand
// and the sortable list of its rows of the month), the fields of one row as
// texts with the check of each field when it is left moving forward
// (CriticasLinha), the lookup of the PIS/PASEP's earlier rows, the write,
// change, deletion and cancel, and what is enabled in each state. What
// differs between the two registers comes from RegrasCadastro. Shared by
// the windows and quvcli. Texts are Windows-1252.

namespace quv {

enum class EstadoMesDet {
  Identificacao,  // no establishment in hand; the list is empty
  Consulta,       // the list of the establishment in front
  Inclusao,       // a new row in the data panel
  Alteracao,      // a listed row being changed
};

// The lookup of the employees already entered: true for "&Novo Registro",
// false for "&Cancelar".
using ConsultaPISPASEP =
    std::function<bool(const std::vector<LinhaMovimento>& movimentos)>;

// When a save recounts the establishment's totals: with every row, or once
// by the caller after a batch of rows (the totals in hand then follow each
// row saved, so the stock check still sees them).
enum class TotaisNaGravacao { PorLinha, PeloChamador };

class ModeloMesDet {
 public:
  // `mes` is copied; the other references must outlive the model.
  ModeloMesDet(TipoCadastro tipo, Banco& banco, const Referencias& referencias,
               MesDoCadastro mes, Interacao& interacao);
  // The checks hold the model's own fields.
  ModeloMesDet(const ModeloMesDet&) = delete;
  ModeloMesDet& operator=(const ModeloMesDet&) = delete;

  const RegrasCadastro& Regras() const { return regras_; }
  EstadoMesDet Estado() const { return estado_; }

  // Sets the window of the PIS/PASEP lookup; without one the lookup is
  // asked as a question.
  void DefineConsultaPIS(ConsultaPISPASEP consulta) {
    consultaPIS_ = std::move(consulta);
  }

  // Saves from now on leave the totals to the caller (see
  // TotaisNaGravacao).
  void DefineTotais(TotaisNaGravacao totais) { totais_ = totais; }

  // The establishment typed and in hand, and the list of its rows.
  const MestreMesDet& Mestre() const { return mestre_; }

  // --- The establishment.
  // "1" CNPJ or "2" CEI; choosing one clears the identifier and returns to
  // identification.
  void EscolheTipo(const std::string& tipo);
  // Puts typed digits in the identifier field (see MestreMesDet).
  bool DefineIdentificador(const std::string& texto) {
    return mestre_.DefineIdentificador(texto);
  }
  // The identifier field got the focus: back to identification.
  void EntraIdentificador();
  // The identifier field lost the focus to `destino`: identification runs
  // unless the focus goes to a type button, "&Fechar" or "&Ajuda". True
  // when an establishment is now in hand; else the refusal of the
  // identifier (empty when the identification did not run or the database
  // failed, whose message was shown).
  Aceite SaiIdentificador(const std::string& destino);
  // Identification of the identifier typed: the identifier check, the
  // register row and, for movements, the stock row in force. On success
  // the list is refreshed and the focus goes to it.
  Aceite Identifica();
  // A choice of the picker: fills the identifier and identifies it.
  Aceite EscolheEstabelecimento(const EstabelecimentoLista& estabelecimento);

  // --- The list.
  void Seleciona(std::size_t linha) { mestre_.Seleciona(linha); }
  // A click on a column title.
  void Ordena(ColunaLista coluna);

  // --- The commands. Each answers false when it did nothing.
  bool Incluir();
  bool Alterar();
  // Asks "Confirma exclusão?"; on Yes deletes the current row (and, for
  // movements, recounts the totals) in one transaction.
  bool Excluir();
  // "&Cancelar": asks when a field was changed; true when the list is back.
  bool Cancelar();
  // "&Gravar": the checks with their questions, then the write. True when
  // written: an inclusion goes on with a new blank row, a change returns
  // to the list. Else the first refusal (empty when nothing was done or
  // the database failed, whose message was shown).
  Aceite Grava();
  // During an inclusion: the row in hand is dropped and a new blank row
  // begins, as after a save, without reading the list again.
  bool DescartaLinha();

  // --- The fields.
  const std::string& Texto(CampoMov campo) const;
  // Puts a typed text in the field as the field holds it; false when it
  // holds a character the field refuses or more than it takes.
  bool Define(CampoMov campo, const std::string& texto);
  // The field got the focus (the admission date of a movement of the month
  // comes with its month and year).
  void Entra(CampoMov campo);
  // The field loses the focus to the control named `destino`; its check
  // runs when the move goes forward (see Avanca). Answers its refusal.
  Aceite Sai(CampoMov campo, const std::string& destino);
  // Runs the field's check now.
  Aceite Critica(CampoMov campo);
  // F8 or the lookup button of a field with a code table: a chosen code
  // is written in the field. True when one was chosen.
  bool Consulta(CampoMov campo);
  bool TemConsulta(CampoMov campo) const;
  // The description of the code in a field with a code table ("" when
  // unknown).
  std::string Descricao(CampoMov campo) const;

  // A field can take the focus: not disabled (dismissal day of an
  // admission, deficiency type without deficiency, the PIS/PASEP once
  // left, the type forced by a PIS of zeros) and not locked.
  bool CampoHabilitado(CampoMov campo) const;
  // Locked from an earlier movement of the same PIS/PASEP: read-only, grey
  // and out of the tab order.
  bool Travado(CampoMov campo) const;
  // A control of the window (component name) is enabled in this state;
  // "&Gravar" follows GravarHabilitado.
  bool Habilitado(const std::string& componente) const;
  // The data panel is in front of the list.
  bool DadosNaFrente() const {
    return estado_ == EstadoMesDet::Inclusao ||
           estado_ == EstadoMesDet::Alteracao;
  }
  bool GravarHabilitado() const;
  bool Alterado() const { return alterado_; }

  // The control the last steps moved the focus to (component name), once:
  // the list after an identification, the first field of a new or changed
  // row, the field after a lookup's choice; "" when none.
  std::string TomaFoco() { return std::exchange(foco_, std::string()); }

 private:
  std::string& Campo(CampoMov campo);
  // A dismissal would leave the establishment with fewer than no employees.
  bool EstoqueInsuficiente() const;
  void AtualizaLista();
  void RestauraCampos();
  void NovaLinha();
  void DestravaPessoais();
  void CopiaPessoais(const LinhaMovimento& origem);
  bool ConfirmaPIS(const std::vector<LinhaMovimento>& movimentos);
  bool GravaBase();
  // Leaving the PIS/PASEP: its number, then, for a new row, the lookup of
  // the employee's earlier rows of the month.
  Aceite CriticaPIS();
  void ConfereAlternancia();

  const RegrasCadastro& regras_;
  Banco& banco_;
  const Referencias& referencias_;
  const MesDoCadastro mes_;
  Interacao& interacao_;
  ConsultaPISPASEP consultaPIS_;
  TotaisNaGravacao totais_ = TotaisNaGravacao::PorLinha;

  EstadoMesDet estado_ = EstadoMesDet::Identificacao;
  MestreMesDet mestre_;

  TextosMovimento campos_;
  std::int64_t numReg_ = 0;
  std::string classeAoAlterar_;
  std::bitset<kNumCamposMov> travados_;
  bool pisHabilitado_ = true;
  bool tipoMovHabilitado_ = true;
  bool diaHabilitado_ = true;
  bool alterado_ = false;
  std::string foco_;
  CriticasLinha criticas_;
};

}  // namespace quv
