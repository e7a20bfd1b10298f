/*
 * Warns that the PIS/PASEP typed already has movements in this competência, lists them, and lets
 * the user choose a new record or cancel. Accepting the dialog means Novo Registro, and rejecting
 * it means Cancelar.
 */
#include "registers/gui/TQuvConPISPASEP.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/tela.h"
#include "gui/texto_qt.h"
#include "registers/gui/lista_mes_det.h"

TQuvConPISPASEP::TQuvConPISPASEP(const std::vector<quv::LinhaMovimento>& linhas,
                                 QWidget* pai)
    : QDialog(pai) {
  setObjectName("TQuvConPISPASEP");
  setWindowTitle("Consulta PIS/PASEP");
  auto* layout = new QVBoxLayout(this);
  for (const char* texto :
       {"Já existem movimentação(ões) cadastrada(s) para este PIS/PASEP "
        "nesta competência.",
        "Para incluir nova movimentação para este PIS/PASEP, clique em Novo "
        "Registro.",
        "Para modificar a(s) movimentação(ões) já cadastrada(s), utilize a "
        "opção Alterar do Cadastro."})
    layout->addWidget(new QLabel(QString::fromUtf8(texto)));
  auto* grade = new QTableWidget;
  grade->setObjectName("dbgridPISPASEP");
  PreencheLista(grade, ColunasConsultaPIS(), linhas);
  // Every column in sight when the screen has room for them; on a narrower
  // one the list scrolls sideways and the window still fits.
  const QMargins margens = layout->contentsMargins();
  // The wanted width is the header's full length plus both frame edges and 4 pixels, capped at the
  // largest window width less the layout margins. With a 900-pixel header, a 1-pixel frame, a
  // 700-pixel cap and margins of 9 on each side, 906 is capped to 682 and the list scrolls
  // sideways.
  grade->setMinimumWidth(std::min(
      grade->horizontalHeader()->length() + 2 * grade->frameWidth() + 4,
      TamanhoMaximoJanela(this).width() - margens.left() - margens.right()));
  layout->addWidget(grade);

  auto* botoes = new QHBoxLayout;
  auto* novo = BotaoComando("&Novo Registro", "btnNovoRegistro");
  // Novo Registro is the default button and holds the focus, so pressing Enter right away accepts.
  novo->setDefault(true);
  auto* cancelar = BotaoComando("&Cancelar", "btnCancelar");
  auto* ajuda = BotaoComando("&Ajuda", "btnAjuda");
  connect(novo, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  LigaAjuda(ajuda, kAjudaConteudo);
  botoes->addStretch();
  for (QPushButton* botao : {novo, cancelar, ajuda}) botoes->addWidget(botao);
  layout->addLayout(botoes);
  novo->setFocus();
}
