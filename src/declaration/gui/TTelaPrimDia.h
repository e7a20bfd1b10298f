#pragma once

#include <QDialog>
#include <array>

#include "declaration/analise/tela_prim_dia.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class ConferenciaSaida;

// The first-day confirmation of an establishment: a thin view over
// ModeloPrimeiroDia. Its data and the number of employees on the first day
// are read-only until "&Alterar"; "C&onfirmar" asks before the number is
// changed.
class TTelaPrimDia : public QDialog {
  Q_OBJECT

 public:
  // The references and the interaction must outlive the dialog.
  TTelaPrimDia(const quv::DadosPrimeiroDia& dados,
               const quv::Referencias& referencias, quv::Interacao& interacao,
               QWidget* pai = nullptr);
  ~TTelaPrimDia() override;

  // Shows the dialog modally; true when confirmed, with the number
  // zero-filled to 5, the company name, address, bairro, UF and CEP digits.
  bool Confirma(quv::DadosPrimeiroDia& dados);

 private:
  QLineEdit* Campo(quv::CampoPrimeiroDia campo) const;
  // Builds the fields, buttons, tab numbers and checks.
  void Monta();
  // Puts the model's texts in the fields.
  void Mostra();
  // "&Alterar": enables the fields and the UF lookup.
  void Altera();
  void ConsultaUF();
  // Asks before a changed first day is taken, then closes as confirmed.
  void Confirmar();

  quv::ModeloPrimeiroDia modelo_;
  ConferenciaSaida* conferencia_;
  std::array<QLineEdit*, quv::kNumCamposPrimeiroDia> campos_{};
  QToolButton* spbtnUF_;
  QPushButton* btnConfirmar_;
  QPushButton* btnCancelar_;
  QPushButton* btnAlterar_;
};
