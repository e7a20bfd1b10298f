#pragma once

#include <QDialog>

#include "declaration/interacao_analise.h"
#include "rules/referencias.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class ConferenciaSaida;

// The first-day confirmation of an establishment: its data and the number
// of employees on the first day, read-only until "&Alterar". "&Confirmar"
// asks before the number is changed.
class TTelaPrimDia : public QDialog {
  Q_OBJECT

 public:
  // The references and the interaction must outlive the dialog.
  TTelaPrimDia(const quv::DadosPrimeiroDia& dados,
               const quv::Referencias& referencias, quv::Interacao& interacao,
               QWidget* pai = nullptr);

  // Shows the dialog modally; true when confirmed, with the number
  // zero-filled to 5, the company name, address, bairro, UF and CEP digits.
  bool Confirma(quv::DadosPrimeiroDia& dados);

 private:
  // A field named for the tests; Enter moves on.
  QLineEdit* Campo(const char* nome, int maximo);
  // Builds the fields, buttons, tab numbers and checks.
  void Monta(const quv::DadosPrimeiroDia& dados);
  // "&Alterar": enables the fields and the UF lookup.
  void Altera();
  // Refuses a rule's answer on its field; true when accepted.
  bool Resposta(int codigo, QLineEdit* campo);
  // "&Confirmar" follows whether the changed field is filled.
  void AtualizaConfirmar(QLineEdit* campo);
  // The UF lookup; a chosen code replaces the UF.
  void ConsultaUF();
  // Asks before a changed first day is taken, then closes as confirmed.
  void Confirmar();

  const quv::Referencias& referencias_;
  quv::Interacao& interacao_;
  ConferenciaSaida* conferencia_;
  std::string numeroOriginal_;
  QLineEdit* EdRazao_;
  QLineEdit* EdEnder_;
  QLineEdit* EdBairro_;
  QLineEdit* MEdCep_;
  QLineEdit* EdUF_;
  QLineEdit* EdPrimDia_;
  QToolButton* spbtnUF_;
  QPushButton* btnConfirmar_;
  QPushButton* btnCancelar_;
  QPushButton* btnAlterar_;
};
