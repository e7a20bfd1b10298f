#pragma once

#include <QLabel>
#include <QMainWindow>

#include "data/QuvDataModule.h"
#include "params/parametros_sistema.h"

// The main window: the tool panel with the competência in force, the
// minimum wage and the date of the system, over the program's background.
class TTelaApresentacao : public QMainWindow {
  Q_OBJECT

 public:
  explicit TTelaApresentacao(quv::TDataMod& dados, QWidget* parent = nullptr);

  // Reads the parameters again and writes the three labels.
  void CarregaParametros();

  const quv::ParametrosSistema& parametros() const { return parametros_; }

 private:
  QWidget* MontaPainel();
  QWidget* MontaPar(const QString& titulo, QLabel*& valor,
                    const QString& nome);

  quv::TDataMod& dados_;
  quv::ParametrosSistema parametros_;
  QLabel* lblCompetencia_ = nullptr;
  QLabel* lblSalMin_ = nullptr;
  QLabel* lblDataSistema_ = nullptr;
};
