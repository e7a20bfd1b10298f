#pragma once

#include <QDialog>

#include "backup/copia_seguranca.h"
#include "base/progresso.h"

class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Which panel the backup window brings to the front.
enum class ModoCopia { Gerar, Restaurar };

// "Cópia de Segurança": the backup panel pnlBackUp (edPathBkp, the folder
// button btbnDirDestino, "&Gerar") or the restore panel pnlRestaura
// (edPathOrigem, the file button btbnDirOrigem, "&Restaurar"), with the
// progress bar Gauge1 and its label lblTitProgresso below. The window
// closes after an operation that ran to its end, successful or not.
class TfrmCopiaSeguranca : public QDialog, public quv::Progresso {
  Q_OBJECT

 public:
  // `dados` and `parametros` must outlive the window; a restore reloads
  // `parametros`.
  TfrmCopiaSeguranca(ModoCopia modo, quv::TDataMod& dados,
                     quv::ParametrosSistema& parametros,
                     QWidget* pai = nullptr);

  // How the last operation ended; Interrompida when none ran to its end.
  quv::ResultadoCopia Resultado() const { return resultado_; }

  void Rotulo(const std::string& texto) override;
  void Barra(long posicao, long maximo) override;

 private:
  QFrame* MontaBackup();
  QFrame* MontaRestauracao();
  void EscolheDestino();
  void EscolheOrigem();
  void Gera();
  void Restaura();
  // Closes unless the operation was interrupted before it started.
  void Conclui(quv::ResultadoCopia resultado);

  quv::TDataMod& dados_;
  quv::ParametrosSistema& parametros_;
  quv::ResultadoCopia resultado_ = quv::ResultadoCopia::Interrompida;
  QLineEdit* edPathBkp_ = nullptr;       // typed, or set by the folder button
  bool substituicaoConfirmada_ = false;  // the chosen archive may be replaced
  QLineEdit* edPathOrigem_ = nullptr;
  QPushButton* btnRestaurar_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  QLabel* lblTitProgresso_ = nullptr;
};
