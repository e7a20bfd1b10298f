#pragma once

#include <QDialog>

#include "declaration/analise/dados_dialogos.h"

class QFormLayout;
class QLabel;
class QProgressBar;
class QStatusBar;

// The analysis window: the file's name, its totals, the declarant, the
// records analysed with a progress bar and the status text. It has no
// buttons; closing it only closes it.
class TAnalise : public QDialog {
  Q_OBJECT

 public:
  explicit TAnalise(QWidget* pai = nullptr);

  // Shows the panels as the analyser last set them.
  void AtualizaPainel(const quv::PainelAnalise& painel);

 private:
  // A sunken panel holding a value, named for the tests.
  QLabel* Painel(const char* nome);

  QFormLayout* totais_;
  QLabel* pnlNomeArquivo_;
  QLabel* pnlTotalRegistros_;
  QLabel* pnlTotalEstabelecimentos_;
  QLabel* pnlTotalMovimentos_;
  QLabel* lblAutorizado_;
  QLabel* pnlRegistrosAnalisados_;
  QProgressBar* pgbProgresso_;
  QStatusBar* stbStatus_;
};
