/*
 * Builds and runs the declarant confirmation before files are unified. It extends TConfirmaContato
 * with a type radio group and three declarant fields inserted above the contact grid. It then
 * moves contact rows, sets the tab chain and hooks checks that run when a declarant field is left.
 * The quv check and confirmation functions take the fields and may rewrite them, so the fields are
 * shown again after each call. ConfirmaDadosRegA wraps the dialog for one modal run.
 */
#include "declaration/gui/TDadosRegA.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>
#include <tuple>

#include "declaration/layout/layout.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"

TDadosRegA::TDadosRegA(const std::string& titulo, const std::string& mensagem,
                       const quv::BlocoDeclarante& bloco,
                       const quv::Referencias& referencias,
                       quv::Interacao& interacao, QWidget* pai)
    : TConfirmaContato(quv::kTamanhoAtual, titulo, mensagem, bloco.contato,
                       referencias, interacao, pai) {
  setObjectName("DadosRegA");
  consultaPorF8_ = false;
  MontaDeclarante();
  NumeraCampos();
  OrdenaLinhasContato();
  quv::CamposDeclarante campos = quv::MostraDeclarante(bloco);
  (campos.tipo == "1" ? rdbCGC_ : rdbCEI_)->setChecked(true);
  MostraCampos(campos);
}

void TDadosRegA::MontaDeclarante() {
  grbtipoidentificador_ =
      new QGroupBox(QString::fromUtf8(" Tipo Identificador "), this);
  grbtipoidentificador_->setObjectName("grbtipoidentificador");
  rdbCGC_ = new QRadioButton("CNPJ", grbtipoidentificador_);
  rdbCGC_->setObjectName("rdbCGC");
  rdbCEI_ = new QRadioButton("CEI", grbtipoidentificador_);
  rdbCEI_->setObjectName("rdbCEI");
  auto* tipos = new QHBoxLayout(grbtipoidentificador_);
  tipos->addWidget(rdbCGC_);
  tipos->addWidget(rdbCEI_);
  tipos->addStretch();
  // toggled fires for both the button losing and the one gaining the check; only the gaining one
  // acts, so EscolheTipo runs once per change.
  connect(rdbCGC_, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) EscolheTipo("1");
  });
  connect(rdbCEI_, &QRadioButton::toggled, this, [this](bool marcado) {
    if (marcado) EscolheTipo("2");
  });

  medidentificador_ = new QLineEdit(this);
  medidentificador_->setObjectName("medidentificador");
  edrazaosocial_ = new QLineEdit(this);
  edrazaosocial_->setObjectName("edrazaosocial");
  // Razão social takes at most 40 characters, the address 50.
  edrazaosocial_->setMaxLength(40);
  MantemCaixa(edrazaosocial_, true);
  edendereco_ = new QLineEdit(this);
  edendereco_->setObjectName("edendereco");
  edendereco_->setMaxLength(50);
  // Wide enough to show a whole address in capitals.
  edendereco_->setMinimumWidth(
      edendereco_->fontMetrics().horizontalAdvance(QString(50, 'N')));
  MantemCaixa(edendereco_, true);

  // Row 0 holds the type group across both columns; rows 1 to 3 hold legend and field.
  auto* grade = new QGridLayout;
  grade->addWidget(grbtipoidentificador_, 0, 0, 1, 2);
  const std::pair<const char*, QLineEdit*> linhas[] = {
      {"Identificador:", medidentificador_},
      {"Razão Social:", edrazaosocial_},
      {"Endereço:", edendereco_}};
  int linha = 1;
  for (const auto& [legenda, campo] : linhas) {
    grade->addWidget(new QLabel(QString::fromUtf8(legenda), this), linha, 0);
    grade->addWidget(campo, linha, 1);
    ++linha;
  }
  grade->setColumnStretch(1, 1);
  grade->setColumnMinimumWidth(0, 90);
  // Index 0 puts the declarant grid above everything already in the contact body.
  corpoGrupo_->insertLayout(0, grade);
}

void TDadosRegA::NumeraCampos() {
  QWidget* const ordem[] = {
      BtnAltera_,  rdbCGC_, rdbCEI_,    medidentificador_, edrazaosocial_,
      edendereco_, medcep_, medUF_,     medDDD_,           medtelefone_,
      medramal_,   medCPF_, edContato_, EdE_mail_};
  // Chains each widget to the next: the 14 widgets give 13 setTabOrder calls, starting at the
  // Alterar button.
  for (std::size_t i = 1; i < std::size(ordem); ++i)
    setTabOrder(ordem[i - 1], ordem[i]);
  // The contact's fields already move on at Enter.
  QWidget* const proprios[] = {rdbCGC_, rdbCEI_, medidentificador_,
                               edrazaosocial_, edendereco_};
  for (QWidget* controle : proprios) EnterAvanca(controle);
  // Both radio buttons share number 0. The declarant fields take 1 to 3 through Confere below, and
  // the contact fields 4 to 11, so the numbers follow the tab chain.
  conferencia_->Numera(rdbCGC_, 0);
  conferencia_->Numera(rdbCEI_, 0);
  const std::pair<QWidget*, int> contato[] = {
      {medcep_, 4},   {medUF_, 5},  {medDDD_, 6},     {medtelefone_, 7},
      {medramal_, 8}, {medCPF_, 9}, {edContato_, 10}, {EdE_mail_, 11}};
  for (const auto& [campo, numero] : contato)
    conferencia_->Numera(campo, numero);
  const std::tuple<QLineEdit*, int, quv::CampoDeclarante> declarante[] = {
      {medidentificador_, 1, quv::CampoDeclarante::Identificador},
      {edrazaosocial_, 2, quv::CampoDeclarante::RazaoSocial},
      {edendereco_, 3, quv::CampoDeclarante::Endereco}};
  for (const auto& [campo, numero, nome] : declarante)
    conferencia_->Confere(campo, numero, [this, nome = nome] {
      return ConfereSaidaDeclarante(nome);
    });
}

void TDadosRegA::OrdenaLinhasContato() {
  // The contact grid's rows: CPF 0, contact 1, CEP to extension 2 to 6,
  // e-mail 7; the three moved rows go after the last one.
  const int ultima = gradeContato_->rowCount();
  // Example: a grid with rows 0 to 7 gets CPF on row 8, contact on row 9 and e-mail on row 10,
  // below the extension.
  int destino = ultima;
  for (int origem : {0, 1, 7}) {
    for (int coluna = 0; coluna < gradeContato_->columnCount(); ++coluna) {
      QLayoutItem* item = gradeContato_->itemAtPosition(origem, coluna);
      // Spacers and nested layouts are skipped and stay where they are.
      if (item == nullptr || item->widget() == nullptr) continue;
      int linha, col, linhas, colunas;
      gradeContato_->getItemPosition(gradeContato_->indexOf(item), &linha, &col,
                                     &linhas, &colunas);
      // An item spanning several columns is found once per column; only the pass at its own first
      // column moves it, keeping its column span.
      if (col != coluna) continue;
      QWidget* widget = item->widget();
      gradeContato_->removeWidget(widget);
      gradeContato_->addWidget(widget, destino, coluna, 1, colunas);
    }
    ++destino;
  }
}

void TDadosRegA::EscolheTipo(const std::string& tipo) {
  tipo_ = tipo;
  // The checked button takes Tab; the other can still be clicked.
  rdbCGC_->setFocusPolicy(tipo == "1" ? Qt::StrongFocus : Qt::ClickFocus);
  rdbCEI_->setFocusPolicy(tipo == "1" ? Qt::ClickFocus : Qt::StrongFocus);
  DefineMascara(medidentificador_, quv::MascaraIdentificador(tipo));
  // Cleared because an identifier typed for one type does not fit the other's mask.
  medidentificador_->clear();
}

void TDadosRegA::Altera() {
  TConfirmaContato::Altera();
  (rdbCGC_->isChecked() ? rdbCGC_ : rdbCEI_)->setFocus();
  alterado_ = true;
}

quv::CamposDeclarante TDadosRegA::Campos() const {
  return {tipo_, ValorCampo(medidentificador_), ValorCampo(edrazaosocial_),
          ValorCampo(edendereco_)};
}

void TDadosRegA::MostraCampos(const quv::CamposDeclarante& campos) {
  DefineValor(medidentificador_, campos.identificador);
  DefineValor(edrazaosocial_, campos.razaoSocial);
  DefineValor(edendereco_, campos.endereco);
}

bool TDadosRegA::ConfereSaidaDeclarante(quv::CampoDeclarante campo) {
  quv::CamposDeclarante campos = Campos();
  quv::ConferenciaContato conferencia =
      quv::ConfereCampoDeclarante(campo, campos, referencias_);
  // The fields are shown as the check left them, whether it passed or not. A code of 0 passes; any
  // other code goes to Recusa and holds the focus.
  MostraCampos(campos);
  if (conferencia.codigo == 0) return true;
  Recusa(conferencia);
  return false;
}

void TDadosRegA::Confirmar() {
  quv::CamposDeclarante campos = Campos();
  quv::BlocoContato contato = Bloco();
  quv::ConfirmacaoDeclarante confirmacao =
      quv::ConfirmaDeclarante(campos, contato, referencias_);
  MostraCampos(campos);
  Mostra(contato);
  // Only Aceita closes the dialog; any other end shows the refusal and keeps it open.
  if (confirmacao.fim == quv::FimConfirmacao::Aceita) {
    accept();
    return;
  }
  Recusa(confirmacao.recusa);
}

bool TDadosRegA::ConfirmaDeclarante(quv::BlocoDeclarante& bloco) {
  bool ok = exec() == QDialog::Accepted;
  // `bloco` is rewritten even after a cancel, with the fields as they stand and alterado_.
  bloco = quv::DevolveDeclarante(Campos(), Bloco(), alterado_);
  return ok;
}

bool ConfirmaDadosRegA(const std::string& titulo, const std::string& mensagem,
                       quv::BlocoDeclarante& bloco,
                       const quv::Referencias& referencias,
                       quv::Interacao& interacao, QWidget* pai) {
  // The dialog lives on the stack for this one modal run.
  TDadosRegA janela(titulo, mensagem, bloco, referencias, interacao, pai);
  return janela.ConfirmaDeclarante(bloco);
}
