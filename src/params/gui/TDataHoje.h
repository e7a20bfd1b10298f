#pragma once

#include <QDialog>

#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "params/parametros_sistema.h"
#include "params/quvdatahoje.h"

// "Data de Hoje": the computer's date in lblDataHoje, "&Prosseguir" (OK
// when the date is not earlier than the last day of use) and "&Fechar".
class TDataHoje : public QDialog {
  Q_OBJECT

 public:
  // `dados` must outlive the window.
  TDataHoje(quv::TDataMod& dados, const quv::ParametrosSistema& parametros,
            QWidget* pai = nullptr);

 private:
  void Prossegue();

  InteracaoQt interacao_;
  quv::ModeloDataHoje modelo_;
};
