/*
 * A dialog that shows and edits one establishment through a model that holds its state, values and
 * rules, with the widgets only mirroring that model. Each change (an edit, a radio choice, a
 * button or Escape) goes to the model, and then Mostra redraws every value, enabled state, label
 * and button from it. Leaving a field is checked through the application's focusChanged signal.
 * FocoMudou asks the model whether the exit is allowed, sends the focus back on refusal, and sets
 * a flag so that Comando swallows the button click that caused the refusal. Foca then moves the
 * focus to the widget whose object name the model or a refusal gives.
 */
#include "registers/gui/TQuvCadEstab.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/campos_qt.h"
#include "gui/tela.h"
#include "gui/texto_qt.h"

namespace {

using C = quv::CampoEstab;
namespace ce = quv::componente_estab;

// The enum's values are the indices into campos_, so campos_[i] is the widget for Campo(i).
C Campo(std::size_t i) { return static_cast<C>(i); }

// Checks a radio item, or clears both items of a question.
void Marca(QRadioButton* sim, QRadioButton* nao,
           const std::optional<bool>& resposta) {
  // An exclusive pair cannot have both items unchecked, so exclusivity is off during the change
  // and restored after it. No answer clears both items; false checks only nao.
  for (QRadioButton* item : {sim, nao}) item->setAutoExclusive(false);
  sim->setChecked(resposta.value_or(false));
  nao->setChecked(resposta.has_value() && !*resposta);
  for (QRadioButton* item : {sim, nao}) item->setAutoExclusive(true);
}

}  // namespace

TQuvCadEstab::TQuvCadEstab(quv::TDataMod& dados, int competencia,
                           ConsultaCodigoQt consulta, EscolheEstab escolhe,
                           QWidget* pai)
    : QDialog(pai),
      interacao_(this, std::move(consulta)),
      modelo_(dados.banco(), dados.referencias(), interacao_, competencia),
      escolhe_(std::move(escolhe)) {
  setObjectName("TQuvCadEstab");
  setWindowTitle("Cadastro de Estabelecimento");
  // The identification stays in sight above the fields, which scroll when
  // the screen is short; the commands stay under them.
  auto* formulario = new QWidget;
  auto* campos = new QVBoxLayout(formulario);
  campos->setContentsMargins(0, 0, 0, 0);
  campos->addWidget(MontaDados());
  campos->addWidget(MontaTotais());
  campos->addWidget(MontaQuestoes());
  campos->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MontaIdentificacao());
  layout->addWidget(new AreaRolagem(formulario), 1);
  layout->addWidget(MontaBotoes());
  OrdenaTab();
  Mostra();
  // Every focus move in the application arrives here. Indice returns -1, and NomeNoModelo returns
  // an empty name, for widgets outside this window.
  connect(qApp, &QApplication::focusChanged, this, &TQuvCadEstab::FocoMudou);
  campos_[0]->setFocus();
  CabeNaTela(this);
}

// The fields lose their focus while they are destroyed; the window must not
// hear of it by then.
TQuvCadEstab::~TQuvCadEstab() { disconnect(qApp, nullptr, this, nullptr); }

void TQuvCadEstab::Foca(const quv::Aceite& aceite) {
  // A refusal's own field overrides the model's pending focus, and with neither the focus stays
  // put. Mostra runs first so that the target is enabled before it takes the focus.
  std::string foco = modelo_.TomaFoco();
  if (!aceite && !aceite.Recusado().campo.empty())
    foco = aceite.Recusado().campo;
  if (foco.empty()) return;
  Mostra();
  if (auto* alvo = findChild<QWidget*>(QString::fromStdString(foco)))
    alvo->setFocus(Qt::OtherFocusReason);
}

void TQuvCadEstab::OrdenaTab() {
  std::vector<QWidget*> ordem{rdbCGC_, rdbCEI_};
  // The tab order leaves out the last two entries of campos_, puts the four size items next, then
  // the last entry of campos_, then the two question pairs and the buttons.
  ordem.insert(ordem.end(), campos_.begin(), campos_.end() - 2);
  ordem.insert(ordem.end(), portes_.begin(), portes_.end());
  ordem.insert(ordem.end(), {campos_.back(), rdbEncerraSim_, rdbEncerraNao_,
                             rdbPrimeiraSim_, rdbPrimeiraNao_});
  for (const char* nome : {ce::kBtnAlterar, ce::kBtnExcluir, ce::kBtnGravar,
                           ce::kBtnCancelar, ce::kBtnFechar, ce::kBtnAjuda})
    ordem.push_back(findChild<QWidget*>(nome));
  // Each call links one pair, so Tab walks ordem from first to last.
  for (std::size_t i = 1; i < ordem.size(); ++i)
    QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void TQuvCadEstab::Mostra() {
  using E = quv::EstadoEstab;
  // The size is shown by its radio items rather than by DefineValor.
  for (std::size_t i = 0; i < quv::kNumCamposEstab; ++i)
    if (Campo(i) != C::rgpPorte)
      DefineValor(campos_[i], modelo_.Texto(Campo(i)));
  bool identificando = modelo_.Estado() == E::Identificacao;
  bool consulta = modelo_.Estado() == E::Consulta;
  for (QWidget* w :
       {static_cast<QWidget*>(rdbCGC_), static_cast<QWidget*>(rdbCEI_),
        static_cast<QWidget*>(campos_[0])})
    w->setEnabled(identificando);
  // Index 0, the identifier, follows identificando above instead; null entries are skipped.
  for (std::size_t i = 1; i < quv::kNumCamposEstab; ++i)
    if (campos_[i]) campos_[i]->setEnabled(!consulta);
  for (QGroupBox* grupo : {rgpPorte_, rgpEncerra_, rgpPrimeiraDecla_})
    grupo->setEnabled(!consulta);
  (modelo_.Tipo() == "2" ? rdbCEI_ : rdbCGC_)->setChecked(true);
  int porte = std::atoi(modelo_.Texto(C::rgpPorte).c_str());
  for (int i = 0; i < 4; ++i) portes_[i]->setChecked(porte == i + 1);
  // A size from 1 to 4 checks item porte-1 and makes it the focus proxy. Any other value checks
  // none of them and makes the second item the proxy, so a size of 3 gives portes_[2], and a size
  // of 0 gives portes_[1].
  rgpPorte_->setFocusProxy(portes_[porte >= 1 && porte <= 4 ? porte - 1 : 1]);
  const auto& explicacao = quv::ExplicaPorte(modelo_.Texto(C::rgpPorte));
  lblTituloPorte_->setText(DoCp1252(explicacao.titulo));
  lblTextoPorte_->setText(DoCp1252(explicacao.texto));
  Marca(rdbEncerraSim_, rdbEncerraNao_, modelo_.Encerra());
  rgpEncerra_->setFocusProxy(
      modelo_.Encerra().value_or(false) ? rdbEncerraSim_ : rdbEncerraNao_);
  bool primeira = modelo_.PrimeiraDeclaracao();
  Marca(rdbPrimeiraSim_, rdbPrimeiraNao_, primeira);
  rgpPrimeiraDecla_->setFocusProxy(primeira ? rdbPrimeiraSim_
                                            : rdbPrimeiraNao_);
  lblDescCNAE_->setText(DoCp1252(modelo_.DescricaoCNAE()));
  const std::int64_t valores[] = {modelo_.TotalAdm(), modelo_.TotalDesl(),
                                  modelo_.EstoqueFinal()};
  for (int i = 0; i < 3; ++i) {
    totais_[i]->setText(QString::number(valores[i]));
    totais_[i]->setVisible(modelo_.MostraTotais());
    rotulosTotais_[i]->setVisible(modelo_.MostraTotais());
  }
  lblAutorizado_->setVisible(modelo_.Autorizado());
  lblEncerrando_->setVisible(modelo_.Encerra().value_or(false));
  lblPrimeiraDecla_->setVisible(!identificando && primeira);
  for (const char* nome : {ce::kBtnAlterar, ce::kBtnExcluir, ce::kBtnGravar,
                           ce::kBtnCancelar, ce::kBtnFechar, ce::kBtnAjuda})
    findChild<QPushButton*>(nome)->setEnabled(modelo_.Habilitado(nome));
  // Each search button is enabled only while its own field has the focus; Mostra runs after each
  // focus move, which keeps the buttons in step.
  QWidget* foco = focusWidget();
  spbtnConsEstab_->setEnabled(foco == campos_[0] &&
                              modelo_.ConsultaEstabHabilitada());
  spbtnUF_->setEnabled(foco == campos_[static_cast<int>(C::meduf)]);
  spbtnCNAE_->setEnabled(foco == campos_[static_cast<int>(C::dbeCNAE)]);
}

void TQuvCadEstab::Editado(C campo) {
  QLineEdit* edit = campos_[static_cast<std::size_t>(campo)];
  std::string valor = ParaCp1252(edit->text());
  // A masked field hands the model ValorCampo's value instead of the raw text.
  if (!edit->inputMask().isEmpty()) valor = ValorCampo(edit);
  bool mascarado = !edit->inputMask().isEmpty();
  bool aceito = modelo_.Define(campo, valor);
  // An unmasked value, or any refused value, is rewritten from the model. A refusal also moves the
  // cursor back one place, for example from 5 to 4.
  if (!mascarado || !aceito) {
    int cursor = edit->cursorPosition();
    DefineValor(edit, modelo_.Texto(campo));
    edit->setCursorPosition(aceito ? cursor : cursor - 1);
  }
  findChild<QPushButton*>(ce::kBtnGravar)
      ->setEnabled(modelo_.GravarHabilitado());
}

std::string TQuvCadEstab::NomeNoModelo(const QWidget* controle) const {
  // No widget, or one from another window, gives an empty name. Any widget inside a question group
  // takes the group's name, so the model sees one name per question.
  if (controle == nullptr || controle->window() != this) return {};
  for (QGroupBox* grupo : {rgpPorte_, rgpEncerra_, rgpPrimeiraDecla_})
    if (grupo->isAncestorOf(controle)) return grupo->objectName().toStdString();
  return controle->objectName().toStdString();
}

int TQuvCadEstab::Indice(const QWidget* controle) const {
  if (controle == nullptr) return -1;
  // Every radio item of the size group counts as the size field.
  if (rgpPorte_->isAncestorOf(controle)) return static_cast<int>(C::rgpPorte);
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (campos_[i] == controle) return static_cast<int>(i);
  return -1;
}

void TQuvCadEstab::FocoMudou(QWidget* anterior, QWidget* atual) {
  // Focus moves made while an exit is being checked (sending the focus back, or Foca) come back
  // here and are ignored.
  if (conferindo_) return;
  int saiu = Indice(anterior);
  // Only leaving a field for a different one is checked, so moving between two size items is not
  // checked.
  if (saiu >= 0 && Indice(atual) != saiu) {
    saidaRecusada_ = false;
    conferindo_ = true;
    quv::Aceite aceite =
        modelo_.Sai(Campo(static_cast<std::size_t>(saiu)), NomeNoModelo(atual));
    MostraRecusa(this, aceite);
    Foca(aceite);
    conferindo_ = false;
    if (!aceite) {
      // The check may already have moved the focus; if it is not on the field that was left, it is
      // sent back there. saidaRecusada_ stays set for the button whose press took the focus, and
      // Entrou is skipped.
      if (Indice(focusWidget()) != saiu) anterior->setFocus();
      saidaRecusada_ = true;
      Mostra();
      return;
    }
    // The check may have sent the focus on to the next field.
    atual = focusWidget();
  }
  Entrou(anterior, atual);
}

// The model hears of the field or question the focus entered.
void TQuvCadEstab::Entrou(QWidget* anterior, QWidget* atual) {
  int entrou = Indice(atual);
  if (entrou >= 0 && entrou != Indice(anterior))
    modelo_.Entra(Campo(static_cast<std::size_t>(entrou)));
  std::string nome = NomeNoModelo(atual);
  // EntraEncerra runs once when the closing question is entered from outside it, and not when
  // moving between its two items.
  if (nome == ce::kRgpEncerra && NomeNoModelo(anterior) != nome)
    modelo_.EntraEncerra();
  // The size explanation panel is visible only while the focus is in the size group.
  pnlPorte_->setVisible(entrou == static_cast<int>(C::rgpPorte));
  Mostra();
}

void TQuvCadEstab::EscolheTipo(const char* tipo) {
  modelo_.EscolheTipo(tipo);
  DefineMascara(campos_[0], modelo_.MascaraIdentificador());
  Mostra();
  campos_[0]->setFocus();
}

void TQuvCadEstab::ConsultaEstab() {
  if (!modelo_.ConsultaEstabHabilitada()) return;
  std::string identificador;
  if (!escolhe_ || !escolhe_(modelo_.Tipo(), identificador, this)) return;
  quv::Aceite aceite = modelo_.EscolheEstabelecimento(identificador);
  MostraRecusa(this, aceite);
  Foca(aceite);
  Mostra();
}

void TQuvCadEstab::VaiPara(const quv::PosicaoCadastro& posicao) {
  // Any type other than "2" is treated as "1".
  EscolheTipo(posicao.tipo == "2" ? "2" : "1");
  quv::Aceite aceite = modelo_.EscolheEstabelecimento(posicao.identificador);
  MostraRecusa(this, aceite);
  Foca(aceite);
  Mostra();
}

void TQuvCadEstab::ConsultaUF() {
  modelo_.ConsultaUF();
  Foca(quv::Aceite());
  Mostra();
}

void TQuvCadEstab::ConsultaCNAE() {
  modelo_.ConsultaCNAE();
  Foca(quv::Aceite());
  Mostra();
}

void TQuvCadEstab::EscolhePorte(int item) {
  // item is the size number from 1 to 4, stored as text because Mostra reads it back with atoi.
  modelo_.Define(C::rgpPorte, std::to_string(item));
  Mostra();
}

// A command button's click, swallowed when it came with a refused exit.
void TQuvCadEstab::Comando(const std::function<quv::Aceite()>& acao) {
  // The flag is cleared so that the next click runs.
  if (saidaRecusada_) {
    saidaRecusada_ = false;
    return;
  }
  quv::Aceite aceite = acao();
  MostraRecusa(this, aceite);
  Foca(aceite);
  Mostra();
}

void TQuvCadEstab::keyPressEvent(QKeyEvent* evento) {
  // Keys other than Escape go to the dialog as usual. Escape closes the dialog only while
  // identifying; otherwise it cancels the edit through Comando, so a pending refused exit swallows
  // it too.
  if (evento->key() != Qt::Key_Escape) return QDialog::keyPressEvent(evento);
  if (modelo_.Estado() == quv::EstadoEstab::Identificacao)
    QDialog::reject();
  else
    Comando([this] {
      modelo_.Cancela();
      return quv::Aceite();
    });
}
