/*
 * Builds the parameters window over ModeloParametros, which holds every value and rule; the
 * widgets forward edits, focus changes, the type choice, the UF lookup, save and close to the
 * model, then repaint from it through Mostra. Fields are indexed in CampoParametros order, shared
 * by kCampos and campos_, so index 2 is the identifier, 6 the UF and 7 the DDD. Leaving a field
 * goes through FocoMudou, which asks the model's Sai and may pull the focus back. A refused exit
 * also sets saidaRecusada_, so the Gravar click that caused it is dropped once.
 */
#include "params/gui/Ttelaparametros.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "gui/ajuda.h"
#include "gui/campos_qt.h"
#include "gui/texto_qt.h"

namespace {

using quv::CampoParametros;

// Per-field presentation data, kept in the same order as CampoParametros.
struct Apresentacao {
  const char* grupo;
  const char* mascara;  // empty: free text
};

// Group caption and entry mask of each field, in the model's order.
const Apresentacao kCampos[quv::kNumCamposParametros] = {
    {" Competência ", "99/9999;0;_"},
    {" Salário Mínimo ", ""},
    {" Identificador ", "99.999.999/9999-99;0;_"},
    {" Razão Social ", ""},
    {" Endereço ", ""},
    {" CEP ", "99.999-999;0;_"},
    {" UF ", ">ll;0;_"},
    {" DDD ", "9999;0;_"},
    {" Telefone ", "9999.9999;0;_"},
    {" Ramal ", "99999;0;_"},
    {" CPF Contato ", "999.999.999-99;0;_"},
    {" Contato ", ""},
    {" E-mail ", ""},
};

// Converts a loop index to the field enum; it is meaningful only for indexes below
// kNumCamposParametros.
CampoParametros Campo(std::size_t i) { return static_cast<CampoParametros>(i); }

}  // namespace

Ttelaparametros::Ttelaparametros(quv::TDataMod& dados,
                                 const quv::Configuracao& configuracao,
                                 quv::ParametrosSistema& parametros,
                                 ConsultaCodigoQt consulta, QWidget* pai)
    : QDialog(pai),
      interacao_(this, std::move(consulta)),
      modelo_(dados.banco(), dados.referencias(), configuracao, parametros,
              interacao_) {
  setObjectName("Ttelaparametros");
  setWindowTitle(QString::fromUtf8("Atualizar Parâmetros"));
  // CustomizeWindowHint with only WindowTitleHint removes the title bar's system buttons, so the
  // window closes only through Fechar or Esc, both of which reach reject().
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MontaCampos());
  layout->addWidget(MontaBotoes());
  // OrdenaTab finds the command buttons by object name, so it must run after MontaBotoes has
  // created them.
  OrdenaTab();
  Mostra();
  // Focus is watched application-wide rather than per field, so leaving a field for any widget is
  // seen; the destructor removes this connection.
  connect(qApp, &QApplication::focusChanged, this, &Ttelaparametros::FocoMudou);
  QScreen* tela = QGuiApplication::primaryScreen();
  // On screens of 800x600 or smaller, the window is placed at a fixed point near the top-left
  // corner.
  if (tela && (tela->size().width() <= 800 || tela->size().height() <= 600))
    move(150, 100);
}

QWidget* Ttelaparametros::MontaCampos() {
  auto* painel = new QWidget;
  auto* grade = new QGridLayout(painel);
  for (std::size_t i = 0; i < quv::kNumCamposParametros; ++i) {
    auto* campo = new QLineEdit;
    campo->setObjectName(quv::NomeCampo(Campo(i)));
    // A masked field gets its length from the mask; a free-text field takes the model's maximum
    // length.
    if (*kCampos[i].mascara)
      DefineMascara(campo, kCampos[i].mascara);
    else
      campo->setMaxLength(static_cast<int>(modelo_.TamanhoMaximo(Campo(i))));
    EnterAvanca(campo);
    // textEdited fires only on user typing, not on DefineValor's programmatic changes, so Mostra
    // never feeds back into Editado.
    connect(campo, &QLineEdit::textEdited, this,
            [this, i] { Editado(Campo(i)); });
    campos_[i] = campo;
  }
  campos_[0]->setToolTip(
      QString::fromUtf8("Mês e ano de referência das informações do DOVRA"));
  // The identifier's mask depends on the chosen type, so the fixed one from kCampos is replaced by
  // the model's at once.
  DefineMascara(campos_[2], modelo_.MascaraIdentificador());
  TeclaF8(campos_[6], [this] { ConsultaUF(); });

  auto grupo = [](const QString& titulo,
                  std::initializer_list<QWidget*> itens) {
    auto* caixa = new QGroupBox(titulo);
    auto* linha = new QHBoxLayout(caixa);
    linha->setContentsMargins(6, 2, 6, 4);
    for (QWidget* item : itens) linha->addWidget(item);
    return caixa;
  };
  auto de = [&](std::size_t i) {
    return grupo(QString::fromUtf8(kCampos[i].grupo), {campos_[i]});
  };
  rdbCGC_ = new QRadioButton("CNPJ");
  rdbCGC_->setObjectName(quv::kRdbCGC);
  rdbCEI_ = new QRadioButton("CEI");
  rdbCEI_->setObjectName(quv::kRdbCEI);
  (modelo_.Tipo() == "2" ? rdbCEI_ : rdbCGC_)->setChecked(true);
  connect(rdbCGC_, &QRadioButton::clicked, this, [this] { EscolheTipo("1"); });
  connect(rdbCEI_, &QRadioButton::clicked, this, [this] { EscolheTipo("2"); });
  spduf_ = new QToolButton;
  spduf_->setObjectName("spduf");
  spduf_->setText("...");
  // The lookup button takes no focus, so clicking it keeps the focus on the UF field, and
  // FocoMudou leaves the button enabled.
  spduf_->setFocusPolicy(Qt::NoFocus);
  spduf_->setEnabled(false);
  connect(spduf_, &QToolButton::clicked, this, &Ttelaparametros::ConsultaUF);

  // Laid out in tab order, left to right and top to bottom.
  grade->setVerticalSpacing(4);
  grade->addWidget(de(0), 0, 0);
  grade->addWidget(de(1), 0, 1);
  grade->addWidget(grupo(" Tipo Identificador ", {rdbCGC_, rdbCEI_}), 0, 2);
  grade->addWidget(de(2), 0, 3);
  grade->addWidget(de(3), 1, 0, 1, 4);
  grade->addWidget(de(4), 2, 0, 1, 4);
  grade->addWidget(de(5), 3, 0);
  grade->addWidget(grupo(" UF ", {campos_[6], spduf_}), 3, 1);
  grade->addWidget(de(7), 3, 2);
  grade->addWidget(de(8), 3, 3);
  grade->addWidget(de(9), 4, 0);
  grade->addWidget(de(10), 4, 1);
  grade->addWidget(de(11), 5, 0, 1, 4);
  grade->addWidget(de(12), 6, 0, 1, 4);
  return painel;
}

QWidget* Ttelaparametros::MontaBotoes() {
  auto* painel = new QWidget;
  auto* linha = new QHBoxLayout(painel);
  btnGravar_ = BotaoComando("&Gravar", quv::kBtnGravar);
  auto* fechar = BotaoComando("&Fechar", quv::kBtnFechar);
  auto* ajuda = BotaoComando("&Ajuda", quv::kBtnAjuda);
  connect(btnGravar_, &QPushButton::clicked, this, &Ttelaparametros::Grava);
  connect(fechar, &QPushButton::clicked, this, &Ttelaparametros::reject);
  LigaAjuda(ajuda, kAjudaParametros);
  linha->addStretch();
  for (QPushButton* botao : {btnGravar_, fechar, ajuda})
    linha->addWidget(botao);
  return painel;
}

void Ttelaparametros::OrdenaTab() {
  // The type buttons sit between the salary and the identifier, matching the grid; fields 2 onward
  // follow, then the three command buttons.
  std::vector<QWidget*> ordem{campos_[0], campos_[1], rdbCGC_, rdbCEI_};
  ordem.insert(ordem.end(), campos_.begin() + 2, campos_.end());
  for (const char* nome : {quv::kBtnGravar, quv::kBtnFechar, quv::kBtnAjuda})
    ordem.push_back(findChild<QWidget*>(nome));
  // Each widget is chained to the one before it, which sets the full tab sequence.
  for (std::size_t i = 1; i < ordem.size(); ++i)
    QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void Ttelaparametros::Mostra() {
  for (std::size_t i = 0; i < quv::kNumCamposParametros; ++i)
    DefineValor(campos_[i], modelo_.Texto(Campo(i)));
  btnGravar_->setEnabled(modelo_.GravarHabilitado());
}

void Ttelaparametros::Editado(CampoParametros campo) {
  QLineEdit* edit = campos_[static_cast<std::size_t>(campo)];
  std::string valor = ValorCampo(edit);
  // A masked field keeps its own text when the edit is accepted; a free-text field is always
  // rewritten from the model's text.
  bool mascarado = !edit->inputMask().isEmpty();
  bool aceito = modelo_.Define(campo, valor);
  if (!mascarado || !aceito) {
    int cursor = edit->cursorPosition();
    DefineValor(edit, modelo_.Texto(campo));
    // On a refusal the typed character disappears, so the cursor steps back: typing at position 5
    // leaves it at 4.
    edit->setCursorPosition(aceito ? cursor : cursor - 1);
  }
  btnGravar_->setEnabled(modelo_.GravarHabilitado());
}

int Ttelaparametros::Indice(const QWidget* controle) const {
  for (std::size_t i = 0; i < campos_.size(); ++i)
    if (campos_[i] == controle) return static_cast<int>(i);
  return -1;
}

void Ttelaparametros::FocoMudou(QWidget* anterior, QWidget* atual) {
  // While Sai runs, the model's message box and Foca move the focus; this guard keeps those moves
  // from starting another check.
  if (conferindo_) return;
  spduf_->setEnabled(atual == campos_[6]);
  int saiu = Indice(anterior);
  if (saiu >= 0) {
    saidaRecusada_ = false;
    // The model receives the destination's object name only when the focus stays in this window;
    // otherwise it receives an empty string.
    std::string destino = atual && atual->window() == this
                              ? atual->objectName().toStdString()
                              : std::string();
    conferindo_ = true;
    quv::Aceite aceito =
        modelo_.Sai(Campo(static_cast<std::size_t>(saiu)), destino);
    Recusou(aceito);
    conferindo_ = false;
    // Repaints after Sai, because the model may have rewritten the field it checked.
    Mostra();
    // On a refusal the focus returns to the field just left, and Entra is skipped.
    if (!aceito) {
      anterior->setFocus();
      saidaRecusada_ = true;
      return;
    }
  }
  int entrou = Indice(atual);
  if (entrou >= 0) modelo_.Entra(Campo(static_cast<std::size_t>(entrou)));
}

void Ttelaparametros::Recusou(const quv::Aceite& aceite) {
  if (aceite) return;
  MostraRecusa(this, aceite);
  // The refusal may name a control other than the one left; with an empty name the focus stays
  // where it is.
  Foca(aceite.Recusado().campo);
}

void Ttelaparametros::Foca(const std::string& nome) {
  if (nome.empty()) return;
  if (auto* alvo = findChild<QWidget*>(QString::fromStdString(nome)))
    alvo->setFocus(Qt::OtherFocusReason);
}

void Ttelaparametros::EscolheTipo(const char* tipo) {
  modelo_.EscolheTipo(tipo);
  DefineMascara(campos_[2], modelo_.MascaraIdentificador());
  Mostra();
}

void Ttelaparametros::ConsultaUF() {
  bool escolheu = modelo_.ConsultaUF();
  Foca(modelo_.TomaFoco());
  Mostra();
  (escolheu ? campos_[7] : campos_[6])->setFocus();
}

void Ttelaparametros::Grava() {
  // Pressing Gravar first takes the focus from a field; if that exit was refused, the click that
  // follows is dropped once instead of saving on top of the refusal.
  if (saidaRecusada_) {
    saidaRecusada_ = false;
    return;
  }
  quv::Aceite gravou = modelo_.Grava();
  Recusou(gravou);
  Mostra();
  // The window closes with OK only after a successful save; otherwise it stays open with the
  // refusal shown.
  if (gravou) accept();
}

void Ttelaparametros::reject() {
  quv::Aceite gravacao;
  // Recusou shows any refusal that Fecha stored in gravacao before the window acts on the outcome.
  quv::Fechamento fechamento = modelo_.Fecha(gravacao);
  Recusou(gravacao);
  // Cancelado closes with Cancel, Gravado closes with OK so that MostraParametros answers true,
  // and Permanece keeps the window open and repaints it.
  switch (fechamento) {
    case quv::Fechamento::Cancelado:
      QDialog::reject();
      return;
    case quv::Fechamento::Gravado:
      accept();
      return;
    case quv::Fechamento::Permanece:
      Mostra();
      return;
  }
}

// The fields lose their focus while they are destroyed; the window must not
// hear of it by then.
Ttelaparametros::~Ttelaparametros() {
  // Drops every connection from qApp to this window, the focusChanged one included.
  disconnect(qApp, nullptr, this, nullptr);
}
