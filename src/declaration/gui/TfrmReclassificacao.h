#pragma once

#include <QDialog>

#include "reclass/modelo_reclassificacao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The reclassification window: the establishment with its old CNAE 1.x
// class and the new CNAE 2.0 code typed in dbeCNAE, checked on leaving,
// with its lookup, "&Gravar" and "&Cancelar". A thin view over the model.
class TfrmReclassificacao : public QDialog {
  Q_OBJECT

 public:
  // The model must outlive the window.
  explicit TfrmReclassificacao(quv::ModeloReclassificacao& modelo,
                               QWidget* pai = nullptr);
  ~TfrmReclassificacao() override;

  // Shows the window modally; true with the stored seven-digit code.
  bool Reclassifica(std::string& cnae20);

  // Esc or closing counts as "&Cancelar".
  void reject() override;

 private:
  // Builds the groups, the buttons and the check on leaving dbeCNAE.
  void Monta();
  // A text typed in dbeCNAE: kept when the mask takes it.
  void Digitado(const QString& texto);
  // The new code's description and whether "&Gravar" is enabled.
  void Atualiza();
  // "&Gravar": the model stores the code and the window closes.
  void Gravar();

  quv::ModeloReclassificacao& modelo_;
  QLineEdit* dbeCNAE_;
  QLabel* lblDescricaoNova_;
  QToolButton* spbtnSeleCNAE_;
  QPushButton* btnGravar_;
  QPushButton* btnCancelar_;
  QPushButton* btnAjuda_;
  bool saindo_ = false;
};
