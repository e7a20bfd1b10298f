#pragma once

#include <QDialog>
#include <vector>

#include "registers/tabela_movimentos.h"

// "Consulta PIS/PASEP": the movements (or corrections) already entered for
// the PIS/PASEP typed, with "&Novo Registro" (closes with OK, the new row
// takes the employee's data), "&Cancelar" and "&Ajuda".
class TQuvConPISPASEP : public QDialog {
  Q_OBJECT

 public:
  TQuvConPISPASEP(const std::vector<quv::LinhaMovimento>& linhas,
                  QWidget* pai = nullptr);
};
