#pragma once

#include <QDialog>
#include <string>

#include "declaration/unificacao/mostra_reg_b.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The confirmation of an establishment declared in more than one unified
// file: its data, its movements and the number of employees on the first
// day, which stays read-only until "Alterar 1º Dia" or a refused number.
class TMostraRegB : public QDialog {
  Q_OBJECT

 public:
  explicit TMostraRegB(const quv::DadosRegB& dados, QWidget* pai = nullptr);

  // Shows the dialog modally; true for "Confirmar", with the number
  // zero-filled to 5; false for "Abortar Unificação" or any other close.
  bool Confirma(std::string& numero);

 private:
  // A read-only value of the group, named for the tests.
  QLabel* Valor(const char* nome, const QString& texto);
  // Builds the group, the field and the buttons.
  void Monta(const quv::DadosRegB& dados);
  // "Alterar 1º Dia": enables and focuses the field.
  void Altera();
  // Enables and focuses the first-day field with its text selected, so
  // that typing replaces it.
  void HabilitaCampo();
  // "Confirmar": zero-fills the number and closes unless the movements make
  // it negative.
  void Confirmar();

  quv::DadosRegB dados_;
  std::string numero_;
  QLineEdit* EdPriDia_;
  QPushButton* btnConfirmar_;
  QPushButton* btnAlterar_;
  QPushButton* btnAbortar_;
};

// Shows the first-day confirmation for the unification: true for
// "Confirmar", with the confirmed number zero-filled to 5.
bool ConfirmaPrimeiroDiaRegB(const quv::DadosRegB& dados, std::string& numero,
                             QWidget* pai = nullptr);
