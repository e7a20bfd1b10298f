/*
 * A dialog that is only a view over ModeloPrimeiroDia. It holds one line edit per CampoPrimeiroDia
 * value, each built from EntradaDe and stored at the enum's index in campos_. User edits go to the
 * model through Define and update the Confirmar button; Mostra copies the model's texts back into
 * every field. In Monta, conferencia_ numbers the fields and then the buttons, leaves out
 * Cancelar, and attaches exit checks to CEP and UF that call modelo_.Sai. All fields start
 * disabled until Altera. Confirma runs the dialog modally and returns the model's Resultado.
 */
#include "declaration/gui/TTelaPrimDia.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/campos_qt.h"
#include "gui/texto_qt.h"

using quv::CampoPrimeiroDia;

namespace {

// The enum values are assumed to follow the campos_ positions 0 to kNumCamposPrimeiroDia - 1;
// Campo() applies the same mapping in reverse.
CampoPrimeiroDia CampoNumero(std::size_t i) {
  return static_cast<CampoPrimeiroDia>(i);
}

}  // namespace

TTelaPrimDia::TTelaPrimDia(const quv::DadosPrimeiroDia& dados,
                           const quv::Referencias& referencias,
                           quv::Interacao& interacao, QWidget* pai)
    : QDialog(pai),
      modelo_(dados, referencias, interacao),
      conferencia_(new ConferenciaSaida(this)) {
  setObjectName("TelaPrimDia");
  setWindowTitle(QString::fromUtf8("Confirmação do 1º dia"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Monta();
  Mostra();
  // The connection uses textEdited, so only the user's typing reaches the model and Mostra's
  // refills are not sent back into it.
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    connect(campos_[i], &QLineEdit::textEdited, this, [this, i] {
      modelo_.Define(CampoNumero(i), ValorCampo(campos_[i]));
      btnConfirmar_->setEnabled(modelo_.ConfirmarHabilitado());
    });
    // Every field starts locked; only Altera enables them.
    campos_[i]->setEnabled(false);
  }
}

QLineEdit* TTelaPrimDia::Campo(CampoPrimeiroDia campo) const {
  return campos_[static_cast<std::size_t>(campo)];
}

void TTelaPrimDia::Monta() {
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    const quv::EntradaPrimeiroDia entrada = quv::EntradaDe(CampoNumero(i));
    auto* campo = new QLineEdit(this);
    campo->setObjectName(quv::NomeCampoPrimeiroDia(CampoNumero(i)));
    // An empty mask string means the field gets a plain length limit instead of a mask.
    if (*entrada.mascara)
      DefineMascara(campo, entrada.mascara);
    else
      campo->setMaxLength(entrada.maximo);
    if (entrada.maiusculas) MantemCaixa(campo, true);
    LarguraParaCaracteres(campo, entrada.maximo);
    EnterAvanca(campo);
    campos_[i] = campo;
  }
  spbtnUF_ = new QToolButton(this);
  spbtnUF_->setObjectName("spbtnUF");
  spbtnUF_->setText("...");
  spbtnUF_->setToolTip(QString::fromUtf8("Seleciona unidade de federação"));
  // NoFocus keeps the lookup button out of the tab order; F8 in the UF field runs the same lookup.
  spbtnUF_->setFocusPolicy(Qt::NoFocus);
  spbtnUF_->setEnabled(false);
  connect(spbtnUF_, &QToolButton::clicked, this, &TTelaPrimDia::ConsultaUF);
  TeclaF8(Campo(CampoPrimeiroDia::Uf), [this] { ConsultaUF(); });
  btnConfirmar_ = BotaoComando(QString::fromUtf8("C&onfirmar"), "btnConfirmar");
  btnConfirmar_->setDefault(true);
  btnCancelar_ = BotaoComando(QString::fromUtf8("&Cancelar"), "btnCancelar");
  btnAlterar_ = BotaoComando(QString::fromUtf8("&Alterar"), "btnAlterar");
  connect(btnConfirmar_, &QPushButton::clicked, this, &TTelaPrimDia::Confirmar);
  connect(btnCancelar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnAlterar_, &QPushButton::clicked, this, &TTelaPrimDia::Altera);

  const quv::DadosPrimeiroDia& dados = modelo_.Dados();
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  form->addRow("Tipo:", new QLabel(DoCp1252(dados.tipoTexto), this));
  form->addRow("Identificador:",
               new QLabel(DoCp1252(dados.identificadorExibido), this));
  form->addRow(QString::fromUtf8("Razão Social:"),
               Campo(CampoPrimeiroDia::Razao));
  form->addRow(QString::fromUtf8("Endereço:"),
               Campo(CampoPrimeiroDia::Endereco));
  form->addRow("Bairro:", Campo(CampoPrimeiroDia::Bairro));
  form->addRow("CEP:", Campo(CampoPrimeiroDia::Cep));
  auto* uf = new QHBoxLayout;
  uf->addWidget(Campo(CampoPrimeiroDia::Uf));
  uf->addWidget(spbtnUF_);
  uf->addStretch();
  form->addRow("UF:", uf);
  form->addRow(DoCp1252(dados.legendaNumero), Campo(CampoPrimeiroDia::Numero));
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btnConfirmar_);
  botoes->addWidget(btnCancelar_);
  botoes->addWidget(btnAlterar_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(botoes);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  int numero = 0;
  // Fields are numbered in campos_ order starting from 0, so field i gets number i, and with N
  // fields the three buttons get N, N+1 and N+2.
  for (QLineEdit* campo : campos_) conferencia_->Numera(campo, numero++);
  for (QWidget* botao : {btnConfirmar_, btnCancelar_, btnAlterar_})
    conferencia_->Numera(botao, numero++);
  conferencia_->Exclui(btnCancelar_);
  for (CampoPrimeiroDia campo : {CampoPrimeiroDia::Cep, CampoPrimeiroDia::Uf})
    conferencia_->Confere(Campo(campo), static_cast<int>(campo), [this, campo] {
      modelo_.Define(campo, ValorCampo(Campo(campo)));
      return modelo_.Sai(campo);
    });
  QLineEdit* campoUF = Campo(CampoPrimeiroDia::Uf);
  // An accepted exit from UF disables the lookup button.
  conferencia_->AoAceitar(campoUF, [this] { spbtnUF_->setEnabled(false); });
  connect(qApp, &QApplication::focusChanged, this,
          [this, campoUF](QWidget* anterior, QWidget* atual) {
            // Moving from UF straight to Cancelar also disables the lookup button, since Cancelar
            // was left out of the checks.
            if (anterior == campoUF && atual == btnCancelar_)
              spbtnUF_->setEnabled(false);
          });
}

void TTelaPrimDia::Mostra() {
  for (std::size_t i = 0; i < campos_.size(); ++i) {
    DefineValor(campos_[i], modelo_.Texto(CampoNumero(i)));
    // The cursor goes back to the start so that long texts show their beginning.
    campos_[i]->setCursorPosition(0);
  }
  btnConfirmar_->setEnabled(modelo_.ConfirmarHabilitado());
}

void TTelaPrimDia::Altera() {
  modelo_.Altera();
  for (QLineEdit* campo : campos_) campo->setEnabled(true);
  spbtnUF_->setEnabled(true);
  btnAlterar_->setEnabled(false);
  // After the fields unlock, editing starts at the company name.
  Campo(CampoPrimeiroDia::Razao)->setFocus(Qt::OtherFocusReason);
}

void TTelaPrimDia::ConsultaUF() {
  // The fields are refilled only when the model reports that the lookup changed something.
  if (modelo_.ConsultaUF()) Mostra();
}

void TTelaPrimDia::Confirmar() {
  if (modelo_.Confirma()) {
    accept();
    return;
  }
  // On refusal, the fields are refilled from the model and focus goes to the first-day number.
  Mostra();
  Campo(CampoPrimeiroDia::Numero)->setFocus(Qt::OtherFocusReason);
}

bool TTelaPrimDia::Confirma(quv::DadosPrimeiroDia& dados) {
  if (exec() != QDialog::Accepted) return false;
  // dados is written only on acceptance; on any other close it keeps what the caller passed in.
  dados = modelo_.Resultado();
  return true;
}

// The fields lose their focus while they are destroyed; the window must not
// hear of it by then.
TTelaPrimDia::~TTelaPrimDia() { disconnect(qApp, nullptr, this, nullptr); }
