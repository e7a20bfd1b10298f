#pragma once

#include <QDialog>

#include "base/progresso.h"

class QLabel;
class QProgressBar;

// The progress window of a report load, "Montando Relatório": the source's
// name, the number of lines to process and a bar that follows them. The
// loaders drive it through the progress interface.
class TMontaRel : public QDialog, public quv::Progresso {
  Q_OBJECT

 public:
  explicit TMontaRel(QWidget* pai = nullptr);

  // The file's name, or "MOVIMENTAÇÃO MENSAL" (Windows-1252).
  void Rotulo(const std::string& texto) override;
  // The total in the count panel and the bar at `posicao`; the window is
  // repainted about a hundred times over a load.
  void Barra(long posicao, long maximo) override;

 private:
  QLabel* pnlArquivo_ = nullptr;
  QLabel* pnlTotal_ = nullptr;
  QProgressBar* gauge_ = nullptr;
  long passo_ = 1;
};
