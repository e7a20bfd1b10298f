#pragma once

#include <QDialog>
#include <cstddef>

#include "base/interacao.h"
#include "declaration/analise/confirma_contato.h"
#include "declaration/analise/dados_dialogos.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class ConferenciaSaida;

// The contact confirmation before a file is saved: the message, the buttons
// "C&onfirmar" (the default button), "&Cancelar" and "&Alterar", and the
// contact fields, read-only until "&Alterar" or the first refused check.
// Enter moves from each field to the next; each is checked when left
// forward; "C&onfirmar" checks them all and closes with OK, or stays
// open on the first refused field; "&Cancelar" closes with Cancel. The
// declarant dialog derives from it and adds its fields to the group.
class TConfirmaContato : public QDialog {
  Q_OBJECT

 public:
  // The record length decides whether the CPF takes part. The references
  // and the interaction (for the UF lookup) must outlive the dialog.
  TConfirmaContato(std::size_t tamanho, const std::string& titulo,
                   const std::string& mensagem, const quv::BlocoContato& bloco,
                   const quv::Referencias& referencias,
                   quv::Interacao& interacao, QWidget* pai = nullptr);
  ~TConfirmaContato() override;

  // Shows the dialog modally; true for OK. In both cases `bloco` gets the
  // fields as they stand.
  bool Confirma(quv::BlocoContato& bloco);

 protected:
  // "&Alterar": enables the fields and focuses the first.
  virtual void Altera();
  // "C&onfirmar": every check in order, closing with OK or staying open on
  // the refused field.
  virtual void Confirmar();
  // The contact block as the fields hold it, and back into the fields.
  quv::BlocoContato Bloco() const;
  void Mostra(const quv::BlocoContato& bloco);
  // Shows a refusal on its field, pressing "&Alterar" first when it says so
  // and the fields are still read-only.
  void Recusa(const quv::ConferenciaContato& conferencia);

  const quv::Referencias& referencias_;
  ConferenciaSaida* conferencia_;
  bool consultaPorF8_ = true;  // F8 in the UF opens its lookup
  QPushButton* BtnConfirma_;
  QPushButton* BtnCancela_;
  QPushButton* BtnAltera_;
  QGroupBox* grpbDadosAplicativo_;
  QVBoxLayout* corpoGrupo_;    // the group's rows; the contact grid at the end
  QGridLayout* gradeContato_;  // label, field (and UF button) per row
  QLineEdit* medCPF_;
  QLineEdit* edContato_;
  QLineEdit* medcep_;
  QLineEdit* medUF_;
  QLineEdit* medDDD_;
  QLineEdit* medtelefone_;
  QLineEdit* medramal_;
  QLineEdit* EdE_mail_;

 private:
  // A field named for the tests, with a mask or a maximum length.
  QLineEdit* Campo(const char* nome, const char* mascara, int maximo);
  // Builds the fields, their tab numbers and checks.
  void MontaCampos();
  // Runs the check of a field left forward; false when refused.
  bool ConfereSaida(quv::CampoContato campo);
  // The UF lookup; a chosen code replaces the UF.
  void ConsultaUF();

  std::size_t tamanho_;
  quv::Interacao& interacao_;
  QLabel* lblMsg_;
  QLabel* lblLayOut_;
  QLabel* lblCPF_;
  QToolButton* spbtnUF_;
};
