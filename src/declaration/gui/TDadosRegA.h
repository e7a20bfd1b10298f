#pragma once

#include "declaration/gui/TConfirmaContato.h"
#include "declaration/unificacao/dados_reg_a.h"

class QRadioButton;

// The declarant confirmation before files are unified: the contact dialog
// with the declarant's type, identifier, razão social and address on top of
// its fields. A refused declarant field keeps the dialog open; the altered
// mark tells whether "&Alterar" was pressed.
class TDadosRegA : public TConfirmaContato {
  Q_OBJECT

 public:
  // Records are of 240 characters, so the CPF always takes part. The
  // references and the interaction must outlive the dialog.
  TDadosRegA(const std::string& titulo, const std::string& mensagem,
             const quv::BlocoDeclarante& bloco,
             const quv::Referencias& referencias, quv::Interacao& interacao,
             QWidget* pai = nullptr);

  // Shows the dialog modally; true for OK. In both cases `bloco` gets the
  // fields as they stand, the identifier in hand and the altered mark.
  bool ConfirmaDeclarante(quv::BlocoDeclarante& bloco);

 protected:
  // "&Alterar" of the contact dialog, then the type group and the mark.
  void Altera() override;
  // The declarant's three checks (staying open on a refusal), then the
  // contact confirmation.
  void Confirmar() override;

 private:
  // Builds the declarant fields above the contact grid.
  void MontaDeclarante();
  // Tab order and tab numbers of every field, and the leaving checks.
  void NumeraCampos();
  // Moves the CPF, contact and e-mail rows below the extension, so that the
  // rows read in tab order.
  void OrdenaLinhasContato();
  // A type button was checked: remember the type, clear the identifier and
  // give it the type's mask. Only the checked button is a tab stop.
  void EscolheTipo(const std::string& tipo);
  // The declarant fields as they stand, and back into the fields.
  quv::CamposDeclarante Campos() const;
  void MostraCampos(const quv::CamposDeclarante& campos);
  // Runs the check of a declarant field left forward; false when refused.
  bool ConfereSaidaDeclarante(quv::CampoDeclarante campo);

  std::string tipo_;
  bool alterado_ = false;
  QGroupBox* grbtipoidentificador_;
  QRadioButton* rdbCGC_;
  QRadioButton* rdbCEI_;
  QLineEdit* medidentificador_;
  QLineEdit* edrazaosocial_;
  QLineEdit* edendereco_;
};

// Shows the declarant dialog for the unification: true for OK, with the
// block as confirmed and its altered mark.
bool ConfirmaDadosRegA(const std::string& titulo, const std::string& mensagem,
                       quv::BlocoDeclarante& bloco,
                       const quv::Referencias& referencias,
                       quv::Interacao& interacao, QWidget* pai = nullptr);
