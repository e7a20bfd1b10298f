/*
 * Asks the user to confirm the first-day employee count of an establishment that appears in more
 * than one unified file. The constructor lays out read-only labels and the first-day field, then
 * fills the field and disables it. "Confirmar" is enabled only while the field is not empty.
 * "Alterar 1º Dia" unlocks the field. Confirmar passes the typed text to ConferePrimeiroDia, puts
 * the returned number back in the field, and either shows the refusal and unlocks the field or
 * stores the number and accepts. Confirma runs the dialog modally and copies out the stored
 * number, and ConfirmaPrimeiroDiaRegB wraps this in a dialog that lives on the stack.
 */
#include "declaration/gui/TMostraRegB.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/texto.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"
#include "rules/mascaras.h"

TMostraRegB::TMostraRegB(const quv::DadosRegB& dados, QWidget* pai)
    : QDialog(pai), dados_(dados) {
  setObjectName("MostraRegB");
  setWindowTitle(QString::fromUtf8(
      "Unificação - Confirmação de dados do Estabelecimento"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Monta(dados);
  // Wide enough for the whole title on the frame.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
  // The connection is made before the value is set, so every later change to the field's text,
  // whether typed or set by code, updates the Confirmar button.
  connect(EdPriDia_, &QLineEdit::textChanged, this, [this] {
    btnConfirmar_->setEnabled(!quv::Vazio(ValorCampo(EdPriDia_)));
  });
  DefineValor(EdPriDia_, dados.primeiroDia);
  // The button state is set directly as well, so it is right even if setting the value emits no
  // textChanged.
  btnConfirmar_->setEnabled(!quv::Vazio(ValorCampo(EdPriDia_)));
  // The field stays locked until Altera, or a refusal in Confirmar, calls HabilitaCampo.
  EdPriDia_->setEnabled(false);
}

QLabel* TMostraRegB::Valor(const char* nome, const QString& texto) {
  auto* valor = new QLabel(texto, this);
  valor->setObjectName(nome);
  return valor;
}

void TMostraRegB::Monta(const quv::DadosRegB& dados) {
  auto* grupo =
      new QGroupBox(QString::fromUtf8(" Dados do Estabelecimento: "), this);
  grupo->setObjectName("grbDadosEstabelecimento");
  EdPriDia_ = new QLineEdit(this);
  EdPriDia_->setObjectName("EdPriDia");
  DefineMascara(EdPriDia_, "99999;0;_");
  EdPriDia_->setMaximumWidth(80);
  auto* form = new QFormLayout(grupo);
  form->addRow(QString::fromUtf8("Razão Social: "),
               Valor("lblRazaoSocial", DoCp1252(dados.razaoSocial)));
  form->addRow(QString::fromUtf8("Endereço: "),
               Valor("lblEndereco", DoCp1252(dados.endereco)));
  form->addRow("Bairro:", Valor("lblBairro", DoCp1252(dados.bairro)));
  // The CEP is shown through FormataCEP rather than as raw digits.
  form->addRow("CEP: ", Valor("lblCep", DoCp1252(quv::FormataCEP(dados.cep))));
  form->addRow("UF:", Valor("lblUF", DoCp1252(dados.uf)));
  form->addRow("Admitidos: ",
               Valor("lblAdmitidos", QString::number(dados.admitidos)));
  form->addRow("Desligados: ",
               Valor("lblDesligados", QString::number(dados.desligados)));
  form->addRow(
      "Total Mov.:  ",
      Valor("lblTotalMov", QString::number(quv::TotalMovimentos(dados))));
  form->addRow(QString::fromUtf8("1º Dia: "), EdPriDia_);

  btnConfirmar_ = new QPushButton("Confirmar", this);
  btnConfirmar_->setObjectName("btnConfirmar");
  btnConfirmar_->setToolTip(
      QString::fromUtf8("Unificar as Movimentações atuais com as anterior"));
  btnAlterar_ = new QPushButton(QString::fromUtf8("Alterar 1º Dia"), this);
  btnAlterar_->setObjectName("btnAlterar");
  btnAlterar_->setToolTip(QString::fromUtf8(
      "Substituir o estabelecimento anterior e suas movimentações pelo atual"));
  btnAbortar_ = new QPushButton(QString::fromUtf8("Abortar Unificação"), this);
  btnAbortar_->setObjectName("btnAbortar");
  btnAbortar_->setToolTip(QString::fromUtf8("Abortar toda a Unificação"));
  // No button becomes the default when it takes focus, so Enter in the field reaches Confirmar
  // only through the returnPressed connection below.
  for (QPushButton* botao : {btnConfirmar_, btnAlterar_, btnAbortar_})
    botao->setAutoDefault(false);
  connect(btnConfirmar_, &QPushButton::clicked, this, &TMostraRegB::Confirmar);
  connect(btnAlterar_, &QPushButton::clicked, this, &TMostraRegB::Altera);
  // Abortar rejects the dialog, so Confirma returns false and the unification stops.
  connect(btnAbortar_, &QPushButton::clicked, this, &QDialog::reject);
  connect(EdPriDia_, &QLineEdit::returnPressed, btnConfirmar_,
          &QPushButton::click);

  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btnConfirmar_);
  botoes->addWidget(btnAlterar_);
  botoes->addWidget(btnAbortar_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grupo);
  layout->addLayout(botoes);
}

void TMostraRegB::Altera() {
  btnAlterar_->setEnabled(false);
  HabilitaCampo();
}

void TMostraRegB::HabilitaCampo() {
  EdPriDia_->setEnabled(true);
  EdPriDia_->setFocus();
  EdPriDia_->selectAll();
}

void TMostraRegB::Confirmar() {
  quv::ConferenciaPrimeiroDia conferencia =
      quv::ConferePrimeiroDia(ValorCampo(EdPriDia_), dados_);
  // The checked number is written back to the field even when it is refused, so the user edits the
  // value that was actually checked.
  DefineValor(EdPriDia_, conferencia.numero);
  if (!conferencia.mensagem.empty()) {
    QString texto = DoCp1252(conferencia.mensagem);
    // Carriage returns in the message become newlines so that its lines break inside the message
    // box.
    texto.replace('\r', '\n');
    QMessageBox::critical(this, QString::fromUtf8("Unificação"), texto);
    HabilitaCampo();
    return;
  }
  btnAlterar_->setEnabled(true);
  // numero_ is set only on success; Confirma reads it after exec returns Accepted.
  numero_ = conferencia.numero;
  accept();
}

bool TMostraRegB::Confirma(std::string& numero) {
  if (exec() != QDialog::Accepted) return false;
  // On any close other than accept, numero is left untouched.
  numero = numero_;
  return true;
}

bool ConfirmaPrimeiroDiaRegB(const quv::DadosRegB& dados, std::string& numero,
                             QWidget* pai) {
  TMostraRegB janela(dados, pai);
  return janela.Confirma(numero);
}
