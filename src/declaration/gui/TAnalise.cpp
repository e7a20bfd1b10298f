/*
 * Builds the analysis window and fills it from the analyser's snapshots. The constructor lays out
 * three parts top to bottom: a form of sunken value panels, a group holding the declarant text,
 * and a form with the analysed count and progress bar, with the status bar at the bottom.
 * AtualizaPainel takes a whole PainelAnalise each time and rewrites every panel from it,
 * converting its texts with DoCp1252, so the window keeps no state of its own between calls.
 */
#include "declaration/gui/TAnalise.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/ajuda.h"
#include "gui/texto_qt.h"

TAnalise::TAnalise(QWidget* pai) : QDialog(pai) {
  setObjectName("Analise");
  DefineAjuda(this, kAjudaAnalisador);
  setWindowTitle(QString::fromUtf8(" Análise do Arquivo"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  pnlNomeArquivo_ = Painel("pnlNomeArquivo");
  pnlNomeArquivo_->setWordWrap(true);
  pnlTotalRegistros_ = Painel("pnlTotalRegistros");
  pnlTotalEstabelecimentos_ = Painel("pnlTotalEstab");
  pnlTotalMovimentos_ = Painel("pnlTotalMov");
  pnlRegistrosAnalisados_ = Painel("pnlRegistrosAnalisados");
  lblAutorizado_ = new QLabel(this);
  lblAutorizado_->setObjectName("lblAutorizado");
  lblAutorizado_->setWordWrap(true);
  pgbProgresso_ = new QProgressBar(this);
  pgbProgresso_->setObjectName("pgbProgresso");
  pgbProgresso_->setValue(0);
  stbStatus_ = new QStatusBar(this);
  stbStatus_->setObjectName("stbStatus");
  stbStatus_->setSizeGripEnabled(false);

  auto* totais = new QFormLayout;
  totais->addRow(QString::fromUtf8("Nome do Arquivo:"), pnlNomeArquivo_);
  totais->addRow(QString::fromUtf8("Total de Registros no Arquivo"),
                 pnlTotalRegistros_);
  totais->addRow(QString::fromUtf8("Total de Estabelecimentos"),
                 pnlTotalEstabelecimentos_);
  // Kept so that AtualizaPainel can hide or show the establishments row as a whole, label
  // included.
  totais_ = totais;
  totais->addRow(QString::fromUtf8("Total de Movimentos"), pnlTotalMovimentos_);
  auto* grupo =
      new QGroupBox(QString::fromUtf8(" Dados do Autorizado: "), this);
  grupo->setObjectName("grpAutorizado");
  (new QVBoxLayout(grupo))->addWidget(lblAutorizado_);
  auto* progresso = new QFormLayout;
  progresso->addRow(QString::fromUtf8("Total de Registro Analisados"),
                    pnlRegistrosAnalisados_);
  progresso->addRow(QString::fromUtf8("Progresso"), pgbProgresso_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(totais);
  layout->addWidget(grupo);
  layout->addLayout(progresso);
  layout->addWidget(stbStatus_);
  resize(560, 320);
}

QLabel* TAnalise::Painel(const char* nome) {
  auto* painel = new QLabel(this);
  painel->setObjectName(nome);
  // The sunken frame marks the label as a value panel rather than a caption.
  painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  painel->setMinimumWidth(120);
  return painel;
}

void TAnalise::AtualizaPainel(const quv::PainelAnalise& painel) {
  pnlNomeArquivo_->setText(DoCp1252(painel.nomeArquivo));
  pnlTotalRegistros_->setText(DoCp1252(painel.totalRegistros));
  pnlTotalEstabelecimentos_->setText(DoCp1252(painel.totalEstabelecimentos));
  totais_->setRowVisible(pnlTotalEstabelecimentos_,
                         painel.mostraTotalEstabelecimentos);
  pnlTotalMovimentos_->setText(DoCp1252(painel.totalMovimentos));
  lblAutorizado_->setText(DoCp1252(painel.declarante));
  // A count of zero leaves the panel blank instead of showing "0".
  pnlRegistrosAnalisados_->setText(
      painel.analisados > 0 ? QString::number(painel.analisados) : QString());
  // A maximum of zero with the minimum of zero would turn the bar into a busy indicator, so it
  // falls back to 1; with maximo 0 and analisados 0 the bar shows empty.
  pgbProgresso_->setMaximum(painel.maximo > 0 ? int(painel.maximo) : 1);
  // The value is clamped to the maximum, so analisados 150 with maximo 120 shows a full bar at 120
  // instead of a value out of range.
  pgbProgresso_->setValue(int(std::min(painel.analisados, painel.maximo)));
  stbStatus_->showMessage(DoCp1252(painel.status));
}
