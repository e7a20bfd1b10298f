#pragma once

#include <QDialog>

#include "rules/referencias.h"

class QTableWidget;

// "Códigos de CBO não Permitidos no DOVRA": the CBO 2002 codes the
// declaration refuses, listed again each time the window is shown, and
// "&Fechar".
class TfrmConsCBOnaoPermitido : public QDialog {
  Q_OBJECT

 public:
  // `referencias` must outlive the window.
  explicit TfrmConsCBOnaoPermitido(const quv::Referencias& referencias,
                                   QWidget* pai = nullptr);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  const quv::Referencias& referencias_;
  QTableWidget* grade_ = nullptr;
};
