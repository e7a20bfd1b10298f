/*
 * A dialog that takes one masked code and passes it, with the label and the references, to
 * quv::ConsultaDV, then shows the answer in a message box. Consulta runs on Enter in the field or
 * on the Consultar button. The field is emptied and focused after each answer and each time the
 * window is activated, so every query starts from a blank field.
 */
#include "registers/gui/TConsDV.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"

TConsDV::TConsDV(quv::RotuloDV rotulo, const std::string& titulo,
                 const std::string& mascara,
                 const quv::Referencias& referencias, QWidget* pai)
    : QDialog(pai), rotulo_(rotulo), referencias_(referencias) {
  setObjectName("TConsDV");
  setWindowTitle(DoCp1252(titulo));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  meCodigo_ = new QLineEdit;
  meCodigo_->setObjectName("meCodigo");
  DefineMascara(meCodigo_, mascara);
  connect(meCodigo_, &QLineEdit::returnPressed, this, &TConsDV::Consulta);
  auto* grupo =
      new QGroupBox(" Informe o " + DoCp1252(quv::TextoRotulo(rotulo)) + ": ");
  grupo->setObjectName("grpCodigo");
  (new QVBoxLayout(grupo))->addWidget(meCodigo_);

  auto* consultar = new QPushButton("&Consultar");
  consultar->setObjectName("btnConsultar");
  auto* fechar = new QPushButton("&Fechar");
  fechar->setObjectName("btnFechar");
  // Auto-default is off so that Enter pressed in the field reaches only returnPressed, and neither
  // button is pressed by it as the dialog's default.
  for (QPushButton* botao : {consultar, fechar}) botao->setAutoDefault(false);
  connect(consultar, &QPushButton::clicked, this, &TConsDV::Consulta);
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(consultar);
  botoes->addWidget(fechar);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grupo);
  layout->addLayout(botoes);
  // Wide enough for the caption beside the title bar's buttons.
  const QFontMetrics metricas(font());
  // The width is the caption plus ten 'N' widths, never below 280; a 150-pixel caption with
  // 9-pixel N's gives max(280, 150 + 90) = 280.
  setMinimumWidth(std::max(280, metricas.horizontalAdvance(windowTitle()) +
                                    metricas.horizontalAdvance("NNNNNNNNNN")));
}

void TConsDV::Consulta() {
  quv::ResultadoDV resultado =
      quv::ConsultaDV(rotulo_, ValorCampo(meCodigo_), referencias_);
  // When no query was made, the field keeps its text and no message appears.
  if (!resultado.consultado) return;
  InteracaoQt(this).Mensagem(resultado.tipo, resultado.resposta);
  meCodigo_->clear();
  meCodigo_->setFocus();
}

bool TConsDV::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) {
    meCodigo_->clear();
    meCodigo_->setFocus();
  }
  return QDialog::event(evento);
}
