/*
 * A dialog that shows today's date from its model in large bold type and lets the user proceed or
 * close. Proceeding accepts the dialog only when the model's Prossegue succeeds.
 */
#include "params/gui/TDataHoje.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/texto_qt.h"
#include "params/gui/botoes_prosseguir.h"

TDataHoje::TDataHoje(quv::TDataMod& dados,
                     const quv::ParametrosSistema& parametros, QWidget* pai)
    : QDialog(pai), interacao_(this), modelo_(dados.banco(), interacao_) {
  setObjectName("TDataHoje");
  DefineAjuda(this, kAjudaDataHoje);
  setWindowTitle("Data de Hoje");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* texto = new QLabel(DoCp1252(quv::kTextoDataCorreta));
  texto->setWordWrap(true);
  auto* atual = new QLabel(DoCp1252(quv::kTextoDataAtual));
  auto* data = new QLabel(DoCp1252(modelo_.DataHoje(parametros)));
  data->setObjectName("lblDataHoje");
  QFont fonte = data->font();
  fonte.setBold(true);
  fonte.setPointSize(fonte.pointSize() + 4);
  data->setFont(fonte);
  data->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(texto);
  layout->addWidget(atual);
  layout->addWidget(data);
  layout->addLayout(BotoesProsseguirFechar(this, [this] { Prossegue(); }));
  setFixedWidth(420);
}

void TDataHoje::Prossegue() {
  // A failed Prossegue rejects the dialog instead of leaving it open, so the caller learns the
  // outcome from the dialog's result.
  if (modelo_.Prossegue())
    accept();
  else
    reject();
}
