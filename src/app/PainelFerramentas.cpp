/*
 * Builds the tool panel as one horizontal row: a tool button for each description, a stretch, then
 * three pairs of a small title over a bold value. The constructor creates the three value labels
 * through MontaPar's reference argument, so it must run before MostraRotulos writes to them. A
 * button whose command is set shows itself pressed while the command runs, and a button without a
 * command is disabled.
 */
#include "app/PainelFerramentas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/texto_qt.h"

PainelFerramentas::PainelFerramentas(const std::vector<BotaoFerramenta>& botoes,
                                     QWidget* parent)
    : QWidget(parent) {
  setObjectName("Panel1");
  setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(0);
  // Buttons keep the order of `botoes`. The stretch after them pushes the three pairs to the
  // panel's right edge.
  for (const BotaoFerramenta& botao : botoes) Botao(layout, botao);
  layout->addStretch(1);
  layout->addWidget(MontaPar("Competência", lblCompetencia_, "lblCompetencia"));
  layout->addWidget(MontaPar("Salário Mínimo", lblSalMin_, "lblSalMin"));
  layout->addWidget(
      MontaPar("Data do Sistema", lblDataSistema_, "lblDataSistema"));
}

void PainelFerramentas::MostraRotulos(const quv::RotulosPrincipais& rotulos) {
  lblCompetencia_->setText(DoCp1252(rotulos.competencia));
  lblSalMin_->setText(DoCp1252(rotulos.salarioMinimo));
  lblDataSistema_->setText(DoCp1252(rotulos.dataSistema));
}

void PainelFerramentas::Botao(QHBoxLayout* linha,
                              const BotaoFerramenta& descricao) {
  auto* botao = new QToolButton;
  botao->setObjectName(descricao.nome);
  botao->setToolTip(descricao.dica);
  botao->setIcon(IconeFerramenta(descricao.icone));
  botao->setIconSize(QSize(26, 26));
  botao->setAutoRaise(true);
  botao->setFixedSize(30, 30);
  botao->setFocusPolicy(Qt::NoFocus);
  // An empty std::function leaves the button disabled. Otherwise the button stays drawn down until
  // the command returns; for a command that opens a modal window, that is when the window closes.
  if (descricao.comando) {
    connect(botao, &QToolButton::clicked, this,
            [botao, comando = descricao.comando] {
              botao->setDown(true);
              comando();
              botao->setDown(false);
            });
  } else {
    botao->setEnabled(false);
  }
  linha->addWidget(botao);
}

// `valor` is assigned through the reference, so the caller's member, such as lblCompetencia_, ends
// up pointing at the new value label.
QWidget* PainelFerramentas::MontaPar(const QString& titulo, QLabel*& valor,
                                     const QString& nome) {
  auto* par = new QWidget;
  auto* layout = new QVBoxLayout(par);
  layout->setContentsMargins(4, 0, 4, 0);
  layout->setSpacing(0);
  auto* rotulo = new QLabel(titulo);
  QFont fonte = rotulo->font();
  // The title uses 8 points, and the value reuses the same font in bold, so both lines have the
  // same size.
  fonte.setPointSize(8);
  rotulo->setFont(fonte);
  rotulo->setAlignment(Qt::AlignCenter);
  valor = new QLabel;
  valor->setObjectName(nome);
  valor->setAlignment(Qt::AlignCenter);
  QFont negrito = fonte;
  negrito.setBold(true);
  valor->setFont(negrito);
  layout->addWidget(rotulo);
  layout->addWidget(valor);
  return par;
}
