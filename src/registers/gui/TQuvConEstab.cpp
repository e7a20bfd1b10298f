/*
 * Lists the establishments of ModeloConEstab in a read-only grid with single-row selection, and
 * keeps the stored identifier of the row taken. The grid shows each row's displayed identifier and
 * company name. Seleciona reads the stored identifier from the model by the same row index, so the
 * rows must stay in model order.
 */
#include "registers/gui/TQuvConEstab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"

TQuvConEstab::TQuvConEstab(const quv::ModeloConEstab& modelo, QWidget* pai)
    : QDialog(pai), modelo_(modelo) {
  setObjectName("TQuvConEstab");
  setWindowTitle("Consulta Estabelecimento");
  // One row per model line, filled in model order. Sorting is never turned on, so a row number is
  // also the model index.
  grade_ = new QTableWidget(static_cast<int>(modelo.Linhas().size()), 2);
  grade_->setObjectName("dbgEstab");
  grade_->setHorizontalHeaderLabels(
      {"Identificador", QString::fromUtf8("Razão Social")});
  grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade_->setSelectionMode(QAbstractItemView::SingleSelection);
  grade_->verticalHeader()->hide();
  grade_->horizontalHeader()->setStretchLastSection(true);
  for (std::size_t i = 0; i < modelo.Linhas().size(); ++i) {
    int linha = static_cast<int>(i);
    grade_->setItem(
        linha, 0,
        new QTableWidgetItem(DoCp1252(modelo.IdentificadorExibido(i))));
    grade_->setItem(
        linha, 1,
        new QTableWidgetItem(DoCp1252(modelo.Linhas()[i].razaoSocial)));
  }
  grade_->resizeColumnToContents(0);
  // The first row is current from the start, so Enter or Selecionar take it without a click; an
  // empty list leaves no current row.
  if (grade_->rowCount() > 0) grade_->setCurrentCell(0, 0);
  grade_->installEventFilter(this);
  connect(grade_, &QTableWidget::cellDoubleClicked, this,
          &TQuvConEstab::Seleciona);

  auto* selecionar = BotaoComando("&Selecionar", "btnSelecionar");
  auto* fechar = BotaoComando("&Fechar", "btnFechar");
  auto* ajuda = BotaoComando("&Ajuda", "btnAjuda");
  connect(selecionar, &QPushButton::clicked, this, &TQuvConEstab::Seleciona);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  LigaAjuda(ajuda, kAjudaEstabelecimento);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  for (QPushButton* botao : {selecionar, fechar, ajuda})
    botoes->addWidget(botao);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grade_);
  layout->addLayout(botoes);
  resize(560, 360);
}

// Return and Enter on the grid are consumed here and take the current row, so they never reach the
// grid's own key handling.
bool TQuvConEstab::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == grade_ && evento->type() == QEvent::KeyPress) {
    int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Seleciona();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TQuvConEstab::Seleciona() {
  int linha = grade_->currentRow();
  // With no current row, as in an empty list, nothing is taken and the window stays open.
  if (linha < 0) return;
  escolhido_ = modelo_.Identificador(static_cast<std::size_t>(linha));
  accept();
}
