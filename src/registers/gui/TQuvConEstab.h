#pragma once

#include <QDialog>
#include <string>

#include "registers/quvconestab.h"

class QTableWidget;

// "Consulta Estabelecimento": the establishments of ModeloConEstab in the
// grid dbgEstab; "&Selecionar", a double click or Enter take the current
// row, "&Fechar" (also Esc) takes none.
class TQuvConEstab : public QDialog {
  Q_OBJECT

 public:
  // `modelo` must outlive the window.
  explicit TQuvConEstab(const quv::ModeloConEstab& modelo,
                        QWidget* pai = nullptr);

  // The stored identifier of the row taken; empty when none was.
  const std::string& Escolhido() const { return escolhido_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Seleciona();

  const quv::ModeloConEstab& modelo_;
  QTableWidget* grade_ = nullptr;
  std::string escolhido_;
};
