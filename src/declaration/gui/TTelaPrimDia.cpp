#include "declaration/gui/TTelaPrimDia.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/interacao_qt.h"
#include "app/texto_qt.h"
#include "declaration/gui/campos_qt.h"
#include "declaration/primeiro_dia.h"
#include "registers/consulta_codigo.h"
#include "rules/criticas_estabelecimento.h"
#include "rules/mensagens.h"

TTelaPrimDia::TTelaPrimDia(const quv::DadosPrimeiroDia& dados,
                           const quv::Referencias& referencias,
                           quv::Interacao& interacao, QWidget* pai)
    : QDialog(pai),
      referencias_(referencias),
      interacao_(interacao),
      conferencia_(new ConferenciaSaida(this)),
      numeroOriginal_(dados.numero) {
  setObjectName("TelaPrimDia");
  setWindowTitle(QString::fromUtf8("Confirmação do 1º dia"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Monta(dados);
  for (QLineEdit* campo : {EdRazao_, EdEnder_, EdBairro_, MEdCep_, EdUF_, EdPrimDia_}) {
    connect(campo, &QLineEdit::textChanged, this,
            [this, campo] { AtualizaConfirmar(campo); });
    campo->setEnabled(false);
  }
  DefineValor(EdRazao_, dados.razaoSocial);
  DefineValor(EdEnder_, dados.endereco);
  DefineValor(EdBairro_, dados.bairro);
  DefineValor(MEdCep_, dados.cep);
  DefineValor(EdUF_, dados.uf);
  DefineValor(EdPrimDia_, dados.numero);
}

QLineEdit* TTelaPrimDia::Campo(const char* nome, int maximo) {
  auto* campo = new QLineEdit(this);
  campo->setObjectName(nome);
  campo->setMaxLength(maximo);
  EnterAvanca(campo);
  return campo;
}

void TTelaPrimDia::Monta(const quv::DadosPrimeiroDia& dados) {
  EdRazao_ = Campo("EdRazao", 40);
  EdEnder_ = Campo("EdEnder", 40);
  EdBairro_ = Campo("EdBairro", 20);
  MEdCep_ = Campo("MEdCep", 9);
  DefineMascara(MEdCep_, "99999-999;0;_");
  EdUF_ = Campo("EdUF", 2);
  EdPrimDia_ = Campo("EdPrimDia", 5);
  for (QLineEdit* campo : {EdRazao_, EdEnder_, EdBairro_, EdUF_})
    MantemCaixa(campo, true);
  spbtnUF_ = new QToolButton(this);
  spbtnUF_->setObjectName("spbtnUF");
  spbtnUF_->setText("...");
  spbtnUF_->setToolTip(QString::fromUtf8("Seleciona unidade de federação"));
  spbtnUF_->setFocusPolicy(Qt::NoFocus);
  spbtnUF_->setEnabled(false);
  connect(spbtnUF_, &QToolButton::clicked, this, &TTelaPrimDia::ConsultaUF);
  TeclaF8(EdUF_, [this] { ConsultaUF(); });
  btnConfirmar_ = new QPushButton(QString::fromUtf8("&Confirmar"), this);
  btnConfirmar_->setObjectName("btnConfirmar");
  btnCancelar_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  btnCancelar_->setObjectName("btnCancelar");
  btnAlterar_ = new QPushButton(QString::fromUtf8("&Alterar"), this);
  btnAlterar_->setObjectName("btnAlterar");
  for (QPushButton* botao : {btnConfirmar_, btnCancelar_, btnAlterar_})
    botao->setAutoDefault(false);
  connect(btnConfirmar_, &QPushButton::clicked, this, &TTelaPrimDia::Confirmar);
  connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAlterar_, &QPushButton::clicked, this, &TTelaPrimDia::Altera);

  auto* form = new QFormLayout;
  form->addRow("Tipo:", new QLabel(DoCp1252(dados.tipoTexto), this));
  form->addRow("Identificador:",
               new QLabel(DoCp1252(dados.identificadorExibido), this));
  form->addRow(QString::fromUtf8("Razão Social:"), EdRazao_);
  form->addRow(QString::fromUtf8("Endereço:"), EdEnder_);
  form->addRow("Bairro:", EdBairro_);
  form->addRow("CEP:", MEdCep_);
  auto* uf = new QHBoxLayout;
  uf->addWidget(EdUF_);
  uf->addWidget(spbtnUF_);
  uf->addStretch();
  form->addRow("UF:", uf);
  form->addRow(DoCp1252(dados.legendaNumero), EdPrimDia_);
  EdUF_->setMaximumWidth(60);
  EdPrimDia_->setMaximumWidth(80);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btnConfirmar_);
  botoes->addWidget(btnCancelar_);
  botoes->addWidget(btnAlterar_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(botoes);

  int numero = 0;
  for (QWidget* controle : std::initializer_list<QWidget*>{
           EdRazao_, EdEnder_, EdBairro_, MEdCep_, EdUF_, EdPrimDia_,
           btnConfirmar_, btnCancelar_, btnAlterar_})
    conferencia_->Numera(controle, numero++);
  conferencia_->Exclui(btnCancelar_);
  conferencia_->Confere(MEdCep_, 3, [this] {
    return Resposta(quv::CriticaCEP(ValorCampo(MEdCep_), referencias_), MEdCep_);
  });
  conferencia_->Confere(EdUF_, 4, [this] {
    return Resposta(quv::CriticaUF(ValorCampo(EdUF_), ValorCampo(MEdCep_),
                                   referencias_),
                    EdUF_);
  });
  conferencia_->AoAceitar(EdUF_, [this] { spbtnUF_->setEnabled(false); });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* anterior, QWidget* atual) {
            if (anterior == EdUF_ && atual == btnCancelar_)
              spbtnUF_->setEnabled(false);
          });
}

void TTelaPrimDia::Altera() {
  for (QLineEdit* campo : {EdRazao_, EdEnder_, EdBairro_, MEdCep_, EdUF_, EdPrimDia_})
    campo->setEnabled(true);
  spbtnUF_->setEnabled(true);
  btnAlterar_->setEnabled(false);
  EdRazao_->setFocus();
}

bool TTelaPrimDia::Resposta(int codigo, QLineEdit* campo) {
  if (codigo == 0) return true;
  InteracaoQt caixas(this);
  quv::MostraErro(codigo, referencias_, caixas);
  campo->setFocus();
  return false;
}

void TTelaPrimDia::AtualizaConfirmar(QLineEdit* campo) {
  btnConfirmar_->setEnabled(
      quv::CampoPrimeiroDiaPreenchido(campo == EdPrimDia_, ValorCampo(campo)));
}

void TTelaPrimDia::ConsultaUF() {
  quv::ConsultaCodigo consulta = quv::ConsultaDeUF(ValorCampo(EdUF_));
  std::string codigo;
  if (interacao_.ConsultaCodigoDescricao(consulta, codigo))
    DefineValor(EdUF_, codigo);
}

void TTelaPrimDia::Confirmar() {
  if (!quv::ConfirmaNumeroPrimeiroDia(numeroOriginal_, ValorCampo(EdPrimDia_),
                                      interacao_)) {
    DefineValor(EdPrimDia_, quv::NumeroPrimeiroDia(numeroOriginal_));
    EdPrimDia_->setFocus();
    return;
  }
  accept();
}

bool TTelaPrimDia::Confirma(quv::DadosPrimeiroDia& dados) {
  if (exec() != QDialog::Accepted) return false;
  dados.numero = quv::NumeroPrimeiroDia(ValorCampo(EdPrimDia_));
  dados.razaoSocial = ValorCampo(EdRazao_);
  dados.endereco = ValorCampo(EdEnder_);
  dados.bairro = ValorCampo(EdBairro_);
  dados.uf = ValorCampo(EdUF_);
  dados.cep = ValorCampo(MEdCep_);
  return true;
}
