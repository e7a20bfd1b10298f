/*
 * Shows a read-only two-column table of the codes listed under CboNaoPermitido in the reference
 * tables. The constructor builds the grid and the Fechar button. showEvent reloads the rows from
 * referencias_ each time the window appears.
 */
#include "registers/gui/TfrmConsCBOnaoPermitido.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/texto_qt.h"

TfrmConsCBOnaoPermitido::TfrmConsCBOnaoPermitido(
    const quv::Referencias& referencias, QWidget* pai)
    : QDialog(pai), referencias_(referencias) {
  setObjectName("TfrmConsCBOnaoPermitido");
  setWindowTitle(QString::fromUtf8("Códigos de CBO não Permitidos no DOVRA"));
  // The window cannot be resized, and it has only a system menu and a close button.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  grade_ = new QTableWidget(0, 2);
  grade_->setObjectName("dbgNaoPermitidos");
  grade_->setHorizontalHeaderLabels({"CODIGO", "DESCRICAO"});
  grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grade_->verticalHeader()->hide();
  // Rows are sized to the font plus a few pixels, not Qt's default height.
  grade_->verticalHeader()->setDefaultSectionSize(
      grade_->fontMetrics().height() + 6);
  grade_->horizontalHeader()->setStretchLastSection(true);
  auto* fechar = new QPushButton("&Fechar");
  fechar->setObjectName("btnFechar");
  fechar->setAutoDefault(false);
  // Fechar closes through reject, the same way as Esc.
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(fechar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grade_, 1);
  layout->addLayout(botoes);
  resize(600, 400);
}

void TfrmConsCBOnaoPermitido::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The rows are read again on every show, so the list follows the current reference tables.
  auto linhas = referencias_.Linhas(quv::TabelaCodigo::CboNaoPermitido);
  grade_->setRowCount(static_cast<int>(linhas.size()));
  for (int i = 0; i < grade_->rowCount(); ++i) {
    const auto& linha = linhas[static_cast<std::size_t>(i)];
    grade_->setItem(i, 0, new QTableWidgetItem(DoCp1252(linha.codigo)));
    grade_->setItem(i, 1, new QTableWidgetItem(DoCp1252(linha.descricao)));
  }
  // The code column fits its contents, and the description takes the rest of the width.
  grade_->resizeColumnToContents(0);
}
