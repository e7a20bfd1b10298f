#pragma once

#include <QDialog>

#include "registers/consulta_dv.h"
#include "rules/referencias.h"

class QLineEdit;

// The check-digit tool: the caption given, the group " Informe o " + label
// + ": " around the masked field meCodigo, "&Consultar" (also Enter in the
// field) answering in a message box, and "&Fechar". The field is emptied
// and focused each time the window becomes active and after each answer.
class TConsDV : public QDialog {
  Q_OBJECT

 public:
  // `referencias` (CEP ranges) must outlive the window.
  TConsDV(quv::RotuloDV rotulo, const std::string& titulo,
          const std::string& mascara, const quv::Referencias& referencias,
          QWidget* pai = nullptr);

  // "&Consultar".
  void Consulta();

 protected:
  bool event(QEvent* evento) override;

 private:
  quv::RotuloDV rotulo_;
  const quv::Referencias& referencias_;
  QLineEdit* meCodigo_ = nullptr;
};
