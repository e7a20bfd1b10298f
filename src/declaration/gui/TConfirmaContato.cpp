/*
 * Confirms the contact block before a file is saved. The constructor builds the fields, buttons
 * and per-field exit checks through MontaCampos, then shows the block after PreparaBlocoContato
 * has adjusted it for the record length. The fields stay disabled until "&Alterar" is pressed or a
 * refusal asks for editing. Each field's forward exit runs ConfereSaida through ConferenciaSaida,
 * and "C&onfirmar" runs the whole-block check. Both read the fields into a BlocoContato, check it
 * against the references and write the block back, so the fields and the block always agree.
 * Confirma runs the dialog modally.
 */
#include "declaration/gui/TConfirmaContato.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"
#include "rules/consulta_codigo.h"

// conferencia_ is created with the dialog as its parent before MontaCampos registers the fields
// and checks on it.
TConfirmaContato::TConfirmaContato(std::size_t tamanho,
                                   const std::string& titulo,
                                   const std::string& mensagem,
                                   const quv::BlocoContato& bloco,
                                   const quv::Referencias& referencias,
                                   quv::Interacao& interacao, QWidget* pai)
    : QDialog(pai),
      referencias_(referencias),
      conferencia_(new ConferenciaSaida(this)),
      tamanho_(tamanho),
      interacao_(interacao) {
  setObjectName("ConfirmaContato");
  DefineAjuda(this, kAjudaDeclarante);
  setWindowTitle(DoCp1252(titulo));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  lblMsg_ = new QLabel(DoCp1252(mensagem), this);
  lblMsg_->setObjectName("lblMsg");
  lblMsg_->setWordWrap(true);
  QFont negrito = lblMsg_->font();
  negrito.setBold(true);
  lblMsg_->setFont(negrito);
  // Holds the record length as text, hidden, in a named label.
  lblLayOut_ = new QLabel(QString::number(tamanho), this);
  lblLayOut_->setObjectName("lblLayOut");
  lblLayOut_->hide();
  BtnConfirma_ = new QPushButton(QString::fromUtf8("C&onfirmar"), this);
  BtnConfirma_->setObjectName("BtnConfirma");
  BtnCancela_ = new QPushButton(QString::fromUtf8("&Cancelar"), this);
  BtnCancela_->setObjectName("BtnCancela");
  BtnAltera_ = new QPushButton(QString::fromUtf8("&Alterar"), this);
  BtnAltera_->setObjectName("BtnAltera");
  // With auto-default off on all three buttons, only "C&onfirmar" answers a bare Enter at dialog
  // level. Enter inside the fields is taken by EnterAvanca.
  for (QPushButton* botao : {BtnConfirma_, BtnCancela_, BtnAltera_})
    botao->setAutoDefault(false);
  BtnConfirma_->setDefault(true);
  connect(BtnConfirma_, &QPushButton::clicked, this,
          &TConfirmaContato::Confirmar);
  connect(BtnCancela_, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnAltera_, &QPushButton::clicked, this, &TConfirmaContato::Altera);
  // Must run before the layout below, which places grpbDadosAplicativo_ and relies on the fields
  // MontaCampos creates.
  MontaCampos();

  auto* botoes = new QVBoxLayout;
  botoes->addWidget(BtnConfirma_);
  botoes->addWidget(BtnCancela_);
  botoes->addWidget(BtnAltera_);
  auto* topo = new QHBoxLayout;
  topo->addWidget(lblMsg_, 1);
  topo->addLayout(botoes);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topo);
  layout->addWidget(grpbDadosAplicativo_);
  layout->addWidget(lblLayOut_);

  // Works on a copy, because the caller's block is const; what is shown is the prepared copy.
  quv::BlocoContato preparado = bloco;
  quv::PreparaBlocoContato(tamanho, preparado);
  Mostra(preparado);
  // The CPF row exists only for records of length 240. For any other length, Bloco also leaves the
  // CPF empty.
  lblCPF_->setVisible(tamanho == 240);
  medCPF_->setVisible(tamanho == 240);
  // The fields are read-only until Altera or a refusal that calls it.
  grpbDadosAplicativo_->setEnabled(false);
  BtnConfirma_->setFocus();
}

QLineEdit* TConfirmaContato::Campo(const char* nome, const char* mascara,
                                   int maximo) {
  auto* campo = new QLineEdit(this);
  campo->setObjectName(nome);
  // A mask sets the field's length itself, so the maximum is used only for free-text fields.
  if (mascara != nullptr)
    DefineMascara(campo, mascara);
  else
    campo->setMaxLength(maximo);
  return campo;
}

void TConfirmaContato::MontaCampos() {
  using quv::CampoContato;
  medCPF_ = Campo("medCPF", "999.999.999-99;0;_", 0);
  edContato_ = Campo("edContato", nullptr, 40);
  MantemCaixa(edContato_, true);
  medcep_ = Campo("medcep", "99.999-999;0;_", 0);
  medUF_ = Campo("medUF", ">ll;0;_", 0);
  medDDD_ = Campo("medDDD", "9999;0;_", 0);
  medtelefone_ = Campo("medtelefone", "9999.9999;0;_", 0);
  medramal_ = Campo("medramal", "99999;0;_", 0);
  EdE_mail_ = Campo("EdE_mail", nullptr, 50);
  MantemCaixa(EdE_mail_, false);
  spbtnUF_ = new QToolButton(this);
  spbtnUF_->setObjectName("spbtnUF");
  spbtnUF_->setText("...");
  spbtnUF_->setToolTip(QString::fromUtf8("Seleciona unidade de federação"));
  // The UF button starts disabled. It is enabled while the focus is in the UF field and disabled
  // again once the UF exit is accepted. NoFocus keeps a click on it from taking the focus away
  // from the UF field, which would run the UF exit check.
  spbtnUF_->setEnabled(false);
  spbtnUF_->setFocusPolicy(Qt::NoFocus);
  connect(spbtnUF_, &QToolButton::clicked, this, &TConfirmaContato::ConsultaUF);
  TeclaF8(medUF_, [this] {
    // F8 opens the lookup only when consultaPorF8_ allows it and the UF field currently has the
    // focus, which is what enables the button.
    if (consultaPorF8_ && spbtnUF_->isEnabled()) ConsultaUF();
  });
  // Enter moves on from every field, so it never confirms by accident.
  for (QLineEdit* campo : {medCPF_, edContato_, medcep_, medUF_, medDDD_,
                           medtelefone_, medramal_, EdE_mail_})
    EnterAvanca(campo);

  grpbDadosAplicativo_ =
      new QGroupBox(QString::fromUtf8(" Dados no Aplicativo "), this);
  grpbDadosAplicativo_->setObjectName("grpbDadosAplicativo");
  corpoGrupo_ = new QVBoxLayout(grpbDadosAplicativo_);
  gradeContato_ = new QGridLayout;
  auto* grade = gradeContato_;
  corpoGrupo_->addLayout(grade);
  lblCPF_ = new QLabel("CPF:", this);
  grade->addWidget(lblCPF_, 0, 0);
  grade->addWidget(medCPF_, 0, 1, 1, 2);
  const std::pair<const char*, QLineEdit*> linhas[] = {
      {"Contato:", edContato_},
      {"CEP:", medcep_},
      {"UF:", medUF_},
      {"DDD:", medDDD_},
      {"Telefone:", medtelefone_},
      {"Ramal: ", medramal_},
      {"e-mail: ", EdE_mail_}};
  int linha = 1;
  for (const auto& [legenda, campo] : linhas) {
    grade->addWidget(new QLabel(QString::fromUtf8(legenda), this), linha, 0);
    // The UF field spans one column so the lookup button fits beside it. UF is row 3: CPF is 0,
    // Contato 1 and CEP 2.
    grade->addWidget(campo, linha, 1, 1, campo == medUF_ ? 1 : 2);
    ++linha;
  }
  grade->addWidget(spbtnUF_, 3, 2, Qt::AlignLeft);
  grade->setColumnStretch(1, 1);
  grade->setColumnMinimumWidth(0, 90);

  // Tab goes through the buttons, then CPF, then the fields in grid order; the first loop step
  // links medCPF_ to edContato_.
  setTabOrder(BtnConfirma_, BtnCancela_);
  setTabOrder(BtnCancela_, BtnAltera_);
  setTabOrder(BtnAltera_, medCPF_);
  QWidget* anterior = medCPF_;
  for (const auto& par : linhas) {
    setTabOrder(anterior, par.second);
    anterior = par.second;
  }
  // Numbers order the controls for ConferenciaSaida. medramal_ takes number 6 without a check,
  // which is why the e-mail check below takes 7.
  conferencia_->Numera(BtnConfirma_, 0);
  conferencia_->Numera(BtnCancela_, 1);
  conferencia_->Numera(BtnAltera_, 2);
  conferencia_->Numera(medramal_, 6);
  conferencia_->Exclui(BtnCancela_);
  const std::pair<QLineEdit*, CampoContato> checados[] = {
      {medCPF_, CampoContato::CPF},    {edContato_, CampoContato::Contato},
      {medcep_, CampoContato::CEP},    {medUF_, CampoContato::UF},
      {medDDD_, CampoContato::DDD},    {medtelefone_, CampoContato::Telefone},
      {EdE_mail_, CampoContato::Email}};
  const int numeros[] = {0, 1, 2, 3, 4, 5, 7};
  // The count of 7 matches both checados and numeros.
  for (int i = 0; i < 7; ++i) {
    CampoContato campo = checados[i].second;
    conferencia_->Confere(checados[i].first, numeros[i],
                          [this, campo] { return ConfereSaida(campo); });
  }
  // An accepted UF exit disables the lookup button again.
  conferencia_->AoAceitar(medUF_, [this] { spbtnUF_->setEnabled(false); });
  // This application-wide connection outlives nothing: the destructor removes it before the fields
  // are destroyed.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* atual) {
            if (atual == medUF_) spbtnUF_->setEnabled(true);
          });
}

void TConfirmaContato::Altera() {
  grpbDadosAplicativo_->setEnabled(true);
  BtnAltera_->setEnabled(false);
  (tamanho_ == 240 ? medCPF_ : edContato_)->setFocus();
}

quv::BlocoContato TConfirmaContato::Bloco() const {
  quv::BlocoContato bloco;
  // For other lengths the CPF is empty, whatever the hidden field holds.
  bloco.cpf = tamanho_ == 240 ? ValorCampo(medCPF_) : std::string();
  bloco.contato = ValorCampo(edContato_);
  bloco.cep = ValorCampo(medcep_);
  bloco.uf = ValorCampo(medUF_);
  bloco.ddd = ValorCampo(medDDD_);
  bloco.telefone = ValorCampo(medtelefone_);
  bloco.ramal = ValorCampo(medramal_);
  bloco.email = ValorCampo(EdE_mail_);
  return bloco;
}

void TConfirmaContato::Mostra(const quv::BlocoContato& bloco) {
  DefineValor(medCPF_, bloco.cpf);
  DefineValor(edContato_, bloco.contato);
  DefineValor(medcep_, bloco.cep);
  DefineValor(medUF_, bloco.uf);
  DefineValor(medDDD_, bloco.ddd);
  DefineValor(medtelefone_, bloco.telefone);
  DefineValor(medramal_, bloco.ramal);
  DefineValor(EdE_mail_, bloco.email);
}

bool TConfirmaContato::ConfereSaida(quv::CampoContato campo) {
  quv::BlocoContato bloco = Bloco();
  quv::ConferenciaContato conferencia =
      quv::ConfereCampoContato(campo, bloco, referencias_);
  // The fields are rewritten from the checked block, so whatever the check left in it is what the
  // user sees.
  Mostra(bloco);
  // A code of 0 means the field was accepted.
  if (conferencia.codigo == 0) return true;
  Recusa(conferencia);
  return false;
}

void TConfirmaContato::Recusa(const quv::ConferenciaContato& conferencia) {
  // Altera runs first, enabling the fields, so the refused field can take the focus after the
  // message.
  if (conferencia.habilitaEdicao && BtnAltera_->isEnabled()) Altera();
  InteracaoQt(this).Mensagem(quv::TipoMensagem::Erro, conferencia.mensagem);
  // conferencia.campo is an object name such as "medcep". A name that matches no child leaves the
  // focus where it is.
  if (auto* campo =
          findChild<QWidget*>(QString::fromStdString(conferencia.campo)))
    campo->setFocus();
}

void TConfirmaContato::ConsultaUF() {
  // The UF as typed seeds the lookup.
  quv::ConsultaCodigo consulta = quv::ConsultaDeUF(ValorCampo(medUF_));
  std::string codigo;
  // The UF changes only when a code was chosen; a cancelled lookup keeps the typed value.
  if (interacao_.ConsultaCodigoDescricao(consulta, codigo))
    DefineValor(medUF_, codigo);
}

void TConfirmaContato::Confirmar() {
  quv::BlocoContato bloco = Bloco();
  quv::ConferenciaContato conferencia =
      quv::ConfirmaBlocoContato(tamanho_, bloco, referencias_);
  Mostra(bloco);
  if (conferencia.codigo == 0) {
    accept();
    return;
  }
  // A refusal keeps the dialog open on the field: the user corrects it or
  // gives up with "&Cancelar".
  Recusa(conferencia);
}

bool TConfirmaContato::Confirma(quv::BlocoContato& bloco) {
  // The fields are read into bloco even on Cancel, as the header promises.
  bool ok = exec() == QDialog::Accepted;
  bloco = Bloco();
  return ok;
}

// The fields lose their focus while they are destroyed; the window must not
// hear of it by then.
TConfirmaContato::~TConfirmaContato() {
  // Removes every connection from qApp to this dialog, including the focusChanged lambda of
  // MontaCampos.
  disconnect(qApp, nullptr, this, nullptr);
}
