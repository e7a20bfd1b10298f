#include "app/TTelaApresentacao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/fundo.h"
#include "app/texto_qt.h"

TTelaApresentacao::TTelaApresentacao(quv::TDataMod& dados, QWidget* parent)
    : QMainWindow(parent), dados_(dados) {
  setObjectName("TelaApresentacao");
  setWindowTitle("QUV Windows");
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(MontaPainel());
  layout->addWidget(new Fundo(central), 1);
  setCentralWidget(central);
  CarregaParametros();
}

QWidget* TTelaApresentacao::MontaPar(const QString& titulo, QLabel*& valor,
                                     const QString& nome) {
  auto* par = new QWidget;
  auto* layout = new QVBoxLayout(par);
  layout->setContentsMargins(12, 4, 12, 4);
  layout->setSpacing(2);
  auto* rotulo = new QLabel(titulo);
  rotulo->setAlignment(Qt::AlignCenter);
  valor = new QLabel;
  valor->setObjectName(nome);
  valor->setAlignment(Qt::AlignCenter);
  QFont negrito = valor->font();
  negrito.setBold(true);
  valor->setFont(negrito);
  valor->setMinimumWidth(90);
  layout->addWidget(rotulo);
  layout->addWidget(valor);
  return par;
}

QWidget* TTelaApresentacao::MontaPainel() {
  auto* painel = new QWidget;
  painel->setObjectName("Panel1");
  painel->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(painel);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addStretch(1);
  layout->addWidget(MontaPar(QString::fromUtf8("Competência"), lblCompetencia_,
                             "lblCompetencia"));
  layout->addWidget(MontaPar(QString::fromUtf8("Salário Mínimo"), lblSalMin_,
                             "lblSalMin"));
  layout->addWidget(MontaPar("Data do Sistema", lblDataSistema_,
                             "lblDataSistema"));
  return painel;
}

void TTelaApresentacao::CarregaParametros() {
  parametros_ = quv::CarregaParametros(dados_.banco());
  quv::RotulosPrincipais rotulos = quv::MontaRotulos(parametros_);
  lblCompetencia_->setText(DoCp1252(rotulos.competencia));
  lblSalMin_->setText(DoCp1252(rotulos.salarioMinimo));
  lblDataSistema_->setText(DoCp1252(rotulos.dataSistema));
}
