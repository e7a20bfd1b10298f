/*
 * A thin view over ModeloReclassificacao. It shows the establishment and its declared description,
 * passes each typed text to the model's Define, and then refreshes the new description and the
 * enabled state of "&Gravar" from the model. When focus leaves the code field, the model's Sai is
 * called with the name of the widget gaining focus, and a refusal sends focus back. Gravar stores
 * through the model, and reject cancels it. Reclassifica runs the modal loop and hands back the
 * model's chosen code only when the window was accepted and the model was not cancelled.
 */
#include "declaration/gui/TfrmReclassificacao.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "data/erros_banco.h"
#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"

using Modelo = quv::ModeloReclassificacao;

TfrmReclassificacao::TfrmReclassificacao(Modelo& modelo, QWidget* pai)
    : QDialog(pai), modelo_(modelo) {
  setObjectName("frmReclassificacao");
  setWindowTitle(QString::fromUtf8("Reclassificação para o novo código CNAE"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint);
  // Monta must run first because Atualiza writes to lblDescricaoNova_ and btnGravar_, which Monta
  // creates.
  Monta();
  Atualiza();
  dbeCNAE_->setFocus();
}

void TfrmReclassificacao::Monta() {
  const quv::PedidoReclassificacao& pedido = modelo_.Pedido();
  auto* dados =
      new QGroupBox(QString::fromUtf8("Dados do Estabelecimento"), this);
  auto* formDados = new QFormLayout(dados);
  // Each row keeps its caption together with the label's object name and the text shown, so the
  // three stay in step.
  const std::pair<const char*, std::pair<const char*, std::string>> rotulos[] =
      {{"Tipo Identificador:", {"LbTpIdent", pedido.tipoTexto}},
       {"Identificador:", {"LbIdent", pedido.identificadorFormatado}},
       {"Razão Social:", {"LbRazao", pedido.razaoSocial}},
       {"CNAE declarado no Arquivo:", {"LbCNAE11", pedido.cnaeAntigo}},
       {"Descrição:", {"LbDescCNAE11", modelo_.DescricaoDeclarada()}}};
  for (const auto& [legenda, valor] : rotulos) {
    auto* rotulo = new QLabel(DoCp1252(valor.second), this);
    rotulo->setObjectName(valor.first);
    rotulo->setWordWrap(true);
    formDados->addRow(QString::fromUtf8(legenda), rotulo);
  }

  dbeCNAE_ = new QLineEdit(this);
  dbeCNAE_->setObjectName(Modelo::kDbeCNAE);
  dbeCNAE_->setMaxLength(7);
  dbeCNAE_->setToolTip(
      QString::fromUtf8("Atividade Econômica principal do estabelecimento"));
  dbeCNAE_->setMaximumWidth(100);
  EnterAvanca(dbeCNAE_);
  // F8 does the same as the "..." button. setText does not emit textEdited, so Digitado is not
  // called and Atualiza is called explicitly instead.
  TeclaF8(dbeCNAE_, [this] {
    if (modelo_.ConsultaCNAE()) {
      dbeCNAE_->setText(DoCp1252(modelo_.Codigo()));
      Atualiza();
      btnGravar_->setFocus();
    }
  });
  spbtnSeleCNAE_ = new QToolButton(this);
  spbtnSeleCNAE_->setObjectName(Modelo::kSpbtnSeleCNAE);
  spbtnSeleCNAE_->setText("...");
  spbtnSeleCNAE_->setToolTip(
      QString::fromUtf8("Seleciona atividade econômica"));
  // Clicking the button must not take focus from dbeCNAE_. Otherwise the check on leaving would
  // fire, and the button, enabled only while dbeCNAE_ has focus, would turn itself off.
  spbtnSeleCNAE_->setFocusPolicy(Qt::NoFocus);
  connect(spbtnSeleCNAE_, &QToolButton::clicked, this, [this] {
    if (modelo_.ConsultaCNAE()) {
      dbeCNAE_->setText(DoCp1252(modelo_.Codigo()));
      Atualiza();
      btnGravar_->setFocus();
    }
  });
  lblDescricaoNova_ = new QLabel(this);
  lblDescricaoNova_->setObjectName("lblDescCNAE20");
  lblDescricaoNova_->setWordWrap(true);
  // textEdited fires only for the user's typing, so the setText calls made after a lookup or a
  // refused edit do not come back here.
  connect(dbeCNAE_, &QLineEdit::textEdited, this,
          &TfrmReclassificacao::Digitado);
  auto* cnae = new QGroupBox(
      QString::fromUtf8(" Código de Atividade Econômica (CNAE) "), this);
  auto* linhaCnae = new QHBoxLayout(cnae);
  linhaCnae->addWidget(dbeCNAE_);
  linhaCnae->addWidget(spbtnSeleCNAE_);
  linhaCnae->addWidget(lblDescricaoNova_, 1);

  btnGravar_ = new QPushButton(QString::fromUtf8("&Gravar"), this);
  btnGravar_->setObjectName(Modelo::kBtnGravar);
  btnCancelar_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  btnCancelar_->setObjectName(Modelo::kBtnCancelar);
  btnAjuda_ = new QPushButton(QString::fromUtf8("&Ajuda"), this);
  btnAjuda_->setObjectName(Modelo::kBtnAjuda);
  LigaAjuda(btnAjuda_, kAjudaReclassificacao);
  // With no auto-default button, Enter in the window does not press "&Gravar" on its own.
  for (QPushButton* botao : {btnGravar_, btnCancelar_, btnAjuda_})
    botao->setAutoDefault(false);
  connect(btnGravar_, &QPushButton::clicked, this,
          &TfrmReclassificacao::Gravar);
  // This connects to the overridden reject so that the model's Cancela runs for the button as well
  // as for Esc and closing.
  connect(btnCancelar_, &QPushButton::clicked, this,
          &TfrmReclassificacao::reject);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btnGravar_);
  botoes->addWidget(btnCancelar_);
  botoes->addWidget(btnAjuda_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dados);
  layout->addWidget(cnae);
  layout->addLayout(botoes);
  resize(560, layout->sizeHint().height());

  // focusChanged is application-wide, so only a move from dbeCNAE_ to a widget of this window
  // triggers the check. saindo_ blocks re-entry while Sai runs, since any focus change during the
  // call would otherwise start a second check.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* anterior, QWidget* atual) {
            spbtnSeleCNAE_->setEnabled(atual == dbeCNAE_);
            if (saindo_ || anterior != dbeCNAE_ || atual == nullptr ||
                atual->window() != this)
              return;
            saindo_ = true;
            // Sai is given the object name of the widget receiving focus, for example
            // Modelo::kBtnGravar, so the model can tell where the user is going.
            bool aceito = modelo_.Sai(atual->objectName().toStdString());
            saindo_ = false;
            if (!aceito) dbeCNAE_->setFocus();
          });
}

void TfrmReclassificacao::Digitado(const QString& texto) {
  // When the model refuses the text, the field goes back to the model's current code, so the
  // refused keystroke disappears.
  if (!modelo_.Define(ParaCp1252(texto)))
    dbeCNAE_->setText(DoCp1252(modelo_.Codigo()));
  Atualiza();
}

void TfrmReclassificacao::Atualiza() {
  lblDescricaoNova_->setText(DoCp1252(modelo_.DescricaoNova()));
  btnGravar_->setEnabled(modelo_.GravarHabilitado());
}

void TfrmReclassificacao::Gravar() {
  bool gravado = false;
  try {
    gravado = modelo_.Grava();
  } catch (const quv::ErroBanco& erro) {
    QMessageBox::critical(this, "Erro",
                          DoCp1252(quv::MensagemErroBanco(erro, {})));
    return;
  } catch (const std::exception&) {
    QMessageBox::critical(
        this, "Erro",
        QString::fromUtf8("A reclassificação não pôde ser gravada."));
    return;
  }
  if (gravado) {
    QDialog::accept();
    return;
  }
  // A code refused at the correspondence question was cleared and is typed
  // again; a code refused by its check stays as it was.
  dbeCNAE_->setText(DoCp1252(modelo_.Codigo()));
  Atualiza();
  if (modelo_.Codigo().empty()) dbeCNAE_->setFocus();
}

void TfrmReclassificacao::reject() {
  modelo_.Cancela();
  QDialog::reject();
}

bool TfrmReclassificacao::Reclassifica(std::string& cnae20) {
  // Accepted alone is not enough: the model must also not be cancelled. In every other case cnae20
  // comes back empty.
  bool gravado = exec() == QDialog::Accepted && !modelo_.Cancelado();
  cnae20 = gravado ? modelo_.Escolhido() : std::string();
  return gravado;
}

// The fields lose their focus while they are destroyed; the window must not
// hear of it by then.
TfrmReclassificacao::~TfrmReclassificacao() {
  disconnect(qApp, nullptr, this, nullptr);
}
