/*
 * A Qt dialog that builds its widgets, loads ModeloArqExtrato through FormShow, and copies the
 * model back into the widgets with Atualiza after every user action. Code that changes check boxes
 * itself sets atualizando_ first, so the resulting itemChanged signals do not reach the model
 * again. Row i of the list always shows model item i. Preview and print both go through
 * modelo_.Prepara and show its message when it fails. Printing also needs at least one installed
 * printer and an accepted print dialog.
 */
#include "extrato/gui/TArqExtrato.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/literal_cp1252.h"
#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/gui/impressora_escolhida.h"
#include "reports/gui/renderizador.h"

using quv::operator""_cp;

namespace {

// The label is created without a parent; the layout it is added to reparents it.
QLabel* Negrito(const QString& texto) {
  auto* rotulo = new QLabel(texto);
  QFont fonte = rotulo->font();
  fonte.setBold(true);
  rotulo->setFont(fonte);
  return rotulo;
}

// The minimum height keeps a panel visible while its text is still empty.
QLabel* Painel(const char* nome) {
  auto* painel = new QLabel;
  painel->setObjectName(nome);
  painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  painel->setMinimumHeight(22);
  return painel;
}

}  // namespace

TArqExtrato::TArqExtrato(quv::Banco& banco, QWidget* pai)
    : QDialog(pai), modelo_(banco) {
  setObjectName("ArqExtrato");
  setWindowTitle(QString::fromUtf8("Impressão do Extrato"));
  panAutor_ = Painel("Pan_Autor");
  auto* grupo = new QGroupBox("Estabelecimento");
  chkLEstab_ = new QListWidget;
  chkLEstab_->setObjectName("ChkL_Estab");
  // The Monospace style hint lets Qt pick another fixed-width font when Courier New is missing.
  QFont fixa("Courier New");
  fixa.setStyleHint(QFont::Monospace);
  chkLEstab_->setFont(fixa);
  chkLEstab_->setMinimumSize(560, 260);
  (new QVBoxLayout(grupo))->addWidget(chkLEstab_);
  // itemChanged also fires for check states set in code; ChkL_EstabClickCheck filters those out
  // through atualizando_.
  connect(chkLEstab_, &QListWidget::itemChanged, this,
          &TArqExtrato::ChkL_EstabClickCheck);
  panList_ = Painel("Pan_List");
  panSel_ = Painel("Pan_Sel");
  auto* contadores = new QHBoxLayout;
  contadores->addWidget(panList_);
  contadores->addWidget(panSel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Negrito("Autorizada:"));
  layout->addWidget(panAutor_);
  layout->addWidget(Negrito("Localizar Estabelecimento:"));
  // MontaLocalizar and MontaBotoes create the widgets that FormShow touches, so both must run
  // before it.
  layout->addWidget(MontaLocalizar());
  layout->addWidget(grupo, 1);
  layout->addLayout(contadores);
  layout->addWidget(MontaBotoes());
  FormShow();
}

QWidget* TArqExtrato::MontaLocalizar() {
  auto* linha = new QWidget;
  auto* layout = new QHBoxLayout(linha);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tipo = new QGroupBox("Tipo");
  tipo->setObjectName("Rd_Tipo");
  rdCNPJ_ = new QRadioButton("CNPJ");
  rdCEI_ = new QRadioButton("CEI");
  rdCNPJ_->setObjectName("Rd_TipoCNPJ");
  rdCEI_->setObjectName("Rd_TipoCEI");
  auto* colunas = new QHBoxLayout(tipo);
  colunas->addWidget(rdCNPJ_);
  colunas->addWidget(rdCEI_);
  // clicked fires only on user action. Clicking the type already chosen runs Rd_TipoClick again,
  // which clears the field.
  connect(rdCNPJ_, &QRadioButton::clicked, this,
          [this] { Rd_TipoClick(quv::TipoLocalizacao::CNPJ); });
  connect(rdCEI_, &QRadioButton::clicked, this,
          [this] { Rd_TipoClick(quv::TipoLocalizacao::CEI); });
  auto* identificador = new QGroupBox("Identificador");
  idEstab_ = new QLineEdit;
  idEstab_->setObjectName("id_estab");
  // 18 characters fit a CNPJ with punctuation, such as 11.222.333/0001-81.
  LarguraParaCaracteres(idEstab_, 18);
  (new QHBoxLayout(identificador))->addWidget(idEstab_);
  // textChanged also fires for clear() and for the mask change in Rd_TipoClick.
  connect(idEstab_, &QLineEdit::textChanged, this,
          &TArqExtrato::id_estabChange);
  btnLocalizar_ = BotaoComando("&Localizar", "BtnLocalizar");
  connect(btnLocalizar_, &QPushButton::clicked, this,
          &TArqExtrato::BtnLocalizarClick);
  layout->addWidget(tipo);
  layout->addWidget(identificador);
  layout->addWidget(btnLocalizar_, 0, Qt::AlignBottom);
  layout->addStretch(1);
  return linha;
}

QWidget* TArqExtrato::MontaBotoes() {
  auto* linha = new QWidget;
  auto* layout = new QHBoxLayout(linha);
  layout->setContentsMargins(0, 0, 0, 0);
  btnVisualizar_ = BotaoComando("&Visualizar", "BtnVisualizar");
  btnMarcar_ = BotaoComando("&Marcar Todos", "BtnMarcar");
  btnDesmarcar_ = BotaoComando("&Desmarcar Todos", "BtnDesmarcar");
  btnImprimir_ = BotaoComando("&Imprimir", "BtnImprimir");
  btnSair_ = BotaoComando("&Fechar", "BtnSair");
  connect(btnVisualizar_, &QPushButton::clicked, this,
          &TArqExtrato::BtnVisualizarClick);
  connect(btnMarcar_, &QPushButton::clicked, this,
          [this] { MarcaTodos(true); });
  connect(btnDesmarcar_, &QPushButton::clicked, this,
          [this] { MarcaTodos(false); });
  connect(btnImprimir_, &QPushButton::clicked, this,
          &TArqExtrato::BtnImprimirClick);
  connect(btnSair_, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* botao :
       {btnVisualizar_, btnMarcar_, btnDesmarcar_, btnImprimir_, btnSair_})
    layout->addWidget(botao);
  return linha;
}

// Loads the model and fills the list in model order. Mostra's ErroBanco is not caught here. The
// identifier field and Localizar stay disabled until a type is chosen.
void TArqExtrato::FormShow() {
  modelo_.Mostra();
  panAutor_->setText(DoCp1252(modelo_.Autor()));
  atualizando_ = true;
  chkLEstab_->clear();
  // Adding checkable items and setting their state emits itemChanged; atualizando_ keeps those
  // signals away from the model.
  for (const quv::ItemExtrato& item : modelo_.Itens()) {
    auto* linha = new QListWidgetItem(DoCp1252(item.texto), chkLEstab_);
    linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
    linha->setCheckState(Qt::Unchecked);
  }
  atualizando_ = false;
  idEstab_->clear();
  idEstab_->setEnabled(false);
  btnLocalizar_->setEnabled(false);
  Atualiza();
  btnSair_->setFocus();
}

// Rewrites every box from the model, so changes such as MarcaTodos appear in the list. After that
// it refreshes the two counters and enables each button as the model says.
void TArqExtrato::Atualiza() {
  atualizando_ = true;
  for (int i = 0; i < chkLEstab_->count(); ++i)
    chkLEstab_->item(i)->setCheckState(
        modelo_.Itens()[static_cast<std::size_t>(i)].marcado ? Qt::Checked
                                                             : Qt::Unchecked);
  atualizando_ = false;
  panList_->setText(DoCp1252(modelo_.TextoListados()));
  panSel_->setText(DoCp1252(modelo_.TextoSelecionados()));
  btnVisualizar_->setEnabled(modelo_.VisualizarHabilitado());
  btnImprimir_->setEnabled(modelo_.ImprimirHabilitado());
  btnDesmarcar_->setEnabled(modelo_.DesmarcarHabilitado());
  btnMarcar_->setEnabled(modelo_.MarcarHabilitado());
}

// The field is cleared before the new mask is applied, so no text from the other type carries
// over. The explicit id_estabChange then brings the model and the Localizar button in line with
// whatever text ends up in the field.
void TArqExtrato::Rd_TipoClick(quv::TipoLocalizacao tipo) {
  modelo_.EscolheTipo(tipo);
  idEstab_->clear();
  DefineMascara(idEstab_, modelo_.MascaraIdentificador());
  idEstab_->setEnabled(modelo_.IdentificadorHabilitado());
  idEstab_->setFocus();
  id_estabChange();
}

void TArqExtrato::id_estabChange() {
  modelo_.MudaIdentificador(ValorCampo(idEstab_));
  btnLocalizar_->setEnabled(modelo_.LocalizarHabilitado());
  // Focus jumps to Localizar as soon as the identifier is complete, for example after the 14th
  // digit of a CNPJ.
  if (btnLocalizar_->isEnabled()) btnLocalizar_->setFocus();
}

void TArqExtrato::BtnLocalizarClick() {
  quv::AvisoExtrato aviso;
  int indice = modelo_.Localiza(aviso);
  if (indice < 0) {
    MostraMensagem(this, aviso.tipo, aviso.texto);
    return;
  }
  // Only selects and scrolls to the item; it does not mark it.
  chkLEstab_->setCurrentRow(indice);
  chkLEstab_->scrollToItem(chkLEstab_->item(indice));
}

void TArqExtrato::ChkL_EstabClickCheck(QListWidgetItem* item) {
  // Ignores changes made by FormShow or Atualiza. Atualiza afterwards refreshes the counters and
  // buttons after a user click.
  if (atualizando_) return;
  modelo_.Marca(static_cast<std::size_t>(chkLEstab_->row(item)),
                item->checkState() == Qt::Checked);
  Atualiza();
}

void TArqExtrato::MarcaTodos(bool marcado) {
  if (marcado)
    modelo_.MarcaTodos();
  else
    modelo_.DesmarcaTodos();
  Atualiza();
}

void TArqExtrato::BtnVisualizarClick() {
  quv::Relatorio relatorio;
  quv::AvisoExtrato aviso;
  // Prepara writes the marks to the database on every preview.
  if (!modelo_.Prepara(relatorio, aviso)) {
    MostraMensagem(this, aviso.tipo, aviso.texto);
    return;
  }
  TVisualizaRelatorio previa(relatorio, this);
  previa.exec();
}

void TArqExtrato::BtnImprimirClick() {
  quv::Relatorio relatorio;
  quv::AvisoExtrato aviso;
  if (!modelo_.Prepara(relatorio, aviso)) {
    MostraMensagem(this, aviso.tipo, aviso.texto);
    return;
  }
  // Checked after Prepara, so the marks are already written even when no printer is installed.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    MostraMensagem(this, quv::TipoMensagem::Erro, quv::kMensagemSemImpressora);
    return;
  }
  QPrinter impressora(QPrinter::HighResolution);
  UsaImpressoraEscolhida(impressora);
  QPrintDialog prndlg(&impressora, this);
  prndlg.setObjectName("prndlg");
  // The page range the user can choose is limited to 1 through the number of laid-out pages.
  prndlg.setMinMax(1, static_cast<int>(relatorio.paginas.size()));
  if (prndlg.exec() != QDialog::Accepted) return;
  if (!quv::Imprime(relatorio, impressora))
    MostraMensagem(this, quv::TipoMensagem::Erro,
                   "Não foi possível imprimir o extrato."_cp);
}
