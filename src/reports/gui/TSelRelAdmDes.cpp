/*
 * Builds a checkable list of the model's entries, two counters and four buttons, and keeps them in
 * step with the model. Each user action goes to the model first, then Atualiza rewrites every
 * check mark, both counts, the toggle button's caption and whether "Visualizar" is enabled from
 * what the model reports. The atualizando_ flag keeps the itemChanged signals raised by Atualiza's
 * own setCheckState calls from going back to the model. "Visualizar" accepts and "Fechar" rejects
 * the dialog, so the caller reads the outcome from exec() and the marks from the model.
 */
#include "reports/gui/TSelRelAdmDes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/cp1252.h"

namespace {

QString Texto(const std::string& cp1252) {
  return QString::fromStdString(quv::Cp1252ParaUtf8(cp1252));
}

// Makes a titled box holding one right-aligned label and hands that label back through `valor`, so
// the caller keeps a pointer it can update later.
QGroupBox* Contador(const QString& titulo, QLabel*& valor,
                    const QString& nome) {
  auto* grupo = new QGroupBox(titulo);
  auto* linha = new QHBoxLayout(grupo);
  valor = new QLabel;
  valor->setObjectName(nome);
  valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  linha->addWidget(valor);
  return grupo;
}

}  // namespace

TSelRelAdmDes::TSelRelAdmDes(quv::ModeloSelRelAdmDes& modelo, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      modelo_(modelo) {
  setObjectName("TSelRelAdmDes");
  setWindowTitle(QStringLiteral("QUV - Seleciona Autorizados"));
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(
      new QLabel(QStringLiteral("Selecione o(s) Estabelecimento(s)")));
  chec1_ = new QListWidget;
  chec1_->setObjectName("Chec1");
  // Row i of the list stands for model index i; itemChanged and Atualiza both map rows to indices
  // by position alone.
  for (std::size_t i = 0; i < modelo_.Quantidade(); ++i) {
    auto* item = new QListWidgetItem(Texto(modelo_.Texto(i)), chec1_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  chec1_->setMinimumWidth(560);
  coluna->addWidget(chec1_);
  auto* contadores = new QHBoxLayout;
  contadores->addWidget(
      Contador(QStringLiteral(" Listados: "), listados_, "Listados"));
  contadores->addWidget(Contador(QStringLiteral(" Selecionados: "),
                                 selecionados_, "Selecionados"));
  coluna->addLayout(contadores);
  auto* botoes = new QHBoxLayout;
  btnSeleciona_ = new QPushButton;
  btnSeleciona_->setObjectName("BtnSeleciona");
  auto* btbnInverte = new QPushButton(QStringLiteral("&Inverte"));
  btbnInverte->setObjectName("btbnInverte");
  btnImprimir_ = new QPushButton(QStringLiteral("&Visualizar"));
  btnImprimir_->setObjectName("BtnImprimir");
  auto* btnCancelar = new QPushButton(QStringLiteral("&Fechar"));
  btnCancelar->setObjectName("BtnCancelar");
  for (QPushButton* b : {btnSeleciona_, btbnInverte, btnImprimir_, btnCancelar})
    botoes->addWidget(b);
  coluna->addLayout(botoes);

  // A click on a box: the model records the mark, then Atualiza redraws the list and counts from
  // what the model reports, not from the click.
  connect(chec1_, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
    // Skips the changes Atualiza makes itself; without this guard each setCheckState there would
    // call Marca and Atualiza again, recursively.
    if (atualizando_) return;
    modelo_.Marca(static_cast<std::size_t>(chec1_->row(i)),
                  i->checkState() == Qt::Checked);
    Atualiza();
  });
  connect(btnSeleciona_, &QPushButton::clicked, this, [this] {
    modelo_.AlternaTodos();
    Atualiza();
  });
  connect(btbnInverte, &QPushButton::clicked, this, [this] {
    modelo_.Inverte();
    Atualiza();
  });
  connect(btnImprimir_, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Fills marks, counts and button states before the first show; until this call the toggle button
  // has no caption.
  Atualiza();
}

void TSelRelAdmDes::showEvent(QShowEvent* evento) {
  // Runs on every show and replaces the fixed title set in the constructor.
  setWindowTitle(Texto(modelo_.Titulo()));
  QDialog::showEvent(evento);
}

void TSelRelAdmDes::Atualiza() {
  // Raised only around the loop, so the itemChanged signals it fires are ignored.
  atualizando_ = true;
  for (int i = 0; i < chec1_->count(); ++i)
    chec1_->item(i)->setCheckState(modelo_.Marcado(static_cast<std::size_t>(i))
                                       ? Qt::Checked
                                       : Qt::Unchecked);
  atualizando_ = false;
  listados_->setText(QString::number(modelo_.Quantidade()));
  selecionados_->setText(QString::number(modelo_.Selecionados()));
  btnSeleciona_->setText(Texto(modelo_.LegendaAlterna()));
  btnImprimir_->setEnabled(modelo_.VisualizarHabilitado());
}
