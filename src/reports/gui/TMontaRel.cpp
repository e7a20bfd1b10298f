/*
 * Builds a progress dialog with the file name, the record total and a bar; Rotulo and Barra set
 * them and call processEvents so the window repaints while the caller works without returning to
 * the event loop.
 */
#include "reports/gui/TMontaRel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "base/cp1252.h"

namespace {

QString Texto(const std::string& cp1252) {
  return QString::fromStdString(quv::Cp1252ParaUtf8(cp1252));
}

QLabel* Painel(const QString& nome) {
  auto* painel = new QLabel;
  painel->setObjectName(nome);
  painel->setFrameShape(QFrame::Panel);
  painel->setFrameShadow(QFrame::Sunken);
  return painel;
}

}  // namespace

TMontaRel::TMontaRel(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("TMontaRel");
  setWindowTitle(QStringLiteral("Montando Relatório"));
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(new QLabel(QStringLiteral("Nome do Arquivo:")));
  pnlArquivo_ = Painel("pnlArquivo");
  coluna->addWidget(pnlArquivo_);
  auto* linha = new QHBoxLayout;
  linha->addWidget(new QLabel(QStringLiteral(
      "Total de Registro Processados......................................:")));
  pnlTotal_ = Painel("pnlTotal");
  pnlTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pnlTotal_->setMinimumWidth(80);
  linha->addWidget(pnlTotal_);
  coluna->addLayout(linha);
  coluna->addWidget(new QLabel(QStringLiteral("Processando:")));
  gauge_ = new QProgressBar;
  gauge_->setObjectName("Gauge");
  coluna->addWidget(gauge_);
  setMinimumWidth(420);
}

void TMontaRel::Rotulo(const std::string& texto) {
  pnlArquivo_->setText(Texto(texto));
  QApplication::processEvents();
}

void TMontaRel::Barra(long posicao, long maximo) {
  // Updates only at the first positions, the last and every passo_ records, then recomputes passo_
  // as a hundredth of maximo: with 5000 records the dialog refreshes every 50.
  if (posicao <= 1 || posicao == maximo || posicao % passo_ == 0) {
    passo_ = maximo > 100 ? maximo / 100 : 1;
    pnlTotal_->setText(QString::number(maximo));
    gauge_->setMaximum(static_cast<int>(maximo));
    gauge_->setValue(static_cast<int>(posicao));
    QApplication::processEvents();
  }
}
