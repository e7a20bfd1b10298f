#include "declaration/gui/TConsArq.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include "gui/campos_qt.h"
#include "gui/tela.h"
#include "gui/texto_qt.h"
#include "rules/mascaras.h"

using quv::CampoConsulta;
using quv::PainelConsulta;

TConsArq::TConsArq(quv::ModeloConsultaArquivo& modelo, Localiza localiza,
                   Analisa analisa, QWidget* pai)
    : QDialog(pai),
      modelo_(modelo),
      localiza_(std::move(localiza)),
      analisa_(std::move(analisa)) {
  setObjectName("TConsArq");
  Monta();
  connect(qApp, &QApplication::focusChanged, this, &TConsArq::FocoMudou);
  Mostra();
  CabeNaTela(this);
}

TConsArq::~TConsArq() {
  disconnect(qApp, &QApplication::focusChanged, this, &TConsArq::FocoMudou);
}

void TConsArq::Liga(Controle& controle) {
  const CampoConsulta campo = controle.campo;
  QWidget* editor = Editor(controle);
  EnterAvanca(editor);
  if (QLineEdit* linha = controle.linha) {
    connect(linha, &QLineEdit::textEdited, this,
            [this, campo, linha] { Edita(campo, ValorCampo(linha)); });
  } else {
    connect(controle.escolha, &QComboBox::editTextChanged, this,
            [this, campo](const QString& texto) {
              Edita(campo, ParaCp1252(texto));
            });
  }
  if (controle.consulta) {
    TeclaF8(editor, [this, campo] { Pesquisa(campo); });
    connect(controle.consulta, &QToolButton::clicked, this,
            [this, campo] { Pesquisa(campo); });
  }
}

QWidget* TConsArq::Editor(const Controle& controle) const {
  if (controle.linha) return controle.linha;
  return controle.escolha;
}

// --- From the model to the widgets.

void TConsArq::Mostra() {
  mostrando_ = true;
  lblNomeArquivo_->setText(
      QFile::decodeName(QByteArray::fromStdString(modelo_.NomeArquivo())));
  lblTipoArquivo_->setText(DoCp1252(modelo_.TipoDoArquivo()));
  lblTotalEstab_->setText(DoCp1252(modelo_.TotalEstabelecimentos()));
  lblTotalMov_->setText(DoCp1252(modelo_.TotalMovimentos()));
  lblSequencia_->setText(DoCp1252(modelo_.Sequencia()));
  lblCompetencia_->setText(DoCp1252(modelo_.CompetenciaCabecalho()));
  grpCompetencia_->setVisible(!modelo_.CompetenciaCabecalho().empty());
  const PainelConsulta painel = modelo_.Painel();
  for (auto& [tipo, widget] : paineis_) widget->setEnabled(tipo == painel);
  if (painel != PainelConsulta::Nenhum) {
    pilha_->setCurrentWidget(paginas_[painel]);
    auto* grupo = static_cast<QGroupBox*>(paineis_[painel]);
    grupo->setTitle(DoCp1252(modelo_.TituloPainel()));
    identificadores_[painel]->setText(DoCp1252(modelo_.LegendaIdentificador() +
                                               " " + modelo_.Identificador()));
  }
  lblRazaoEstab_->setText(DoCp1252(modelo_.RazaoSocialEstabelecimento()));
  lblPis_->setText(DoCp1252(modelo_.PisPasep().empty()
                                ? std::string()
                                : quv::FormataPIS(modelo_.PisPasep())));
  for (const auto& [campo, controle] : controles_) MostraControle(controle);
  // At either end the other button takes the focus before this one is
  // disabled, so the focus never falls into a field by itself.
  if (!FocoEmCampo()) {
    if (!modelo_.ProximoHabilitado()) btnAnterior_->setFocus();
    if (!modelo_.AnteriorHabilitado()) btnProximo_->setFocus();
  }
  btnProximo_->setEnabled(modelo_.ProximoHabilitado());
  btnAnterior_->setEnabled(modelo_.AnteriorHabilitado());
  btnGravar_->setEnabled(modelo_.GravarHabilitado());
  mostrando_ = false;
}

void TConsArq::MostraControle(const Controle& controle) {
  const CampoConsulta campo = controle.campo;
  const QString texto = DoCp1252(modelo_.Texto(campo));
  if (controle.linha) DefineValor(controle.linha, modelo_.Texto(campo));
  if (controle.escolha && controle.escolha->currentText() != texto) {
    // The list's position follows the text, so the arrow keys move on from
    // the choice shown.
    controle.escolha->setCurrentIndex(controle.escolha->findText(texto));
    controle.escolha->setEditText(texto);
  }
  const bool visivel = modelo_.CampoVisivel(campo) ||
                       quv::Definicao(campo).painel != modelo_.Painel();
  const bool acerto = campo == CampoConsulta::medCompetenciaAcerto ||
                      campo == CampoConsulta::cbAtualizacao;
  const bool mostra = acerto ? modelo_.CampoVisivel(campo) : visivel;
  controle.legenda->setVisible(mostra);
  Editor(controle)->setVisible(mostra);
  Editor(controle)->setEnabled(modelo_.CampoHabilitado(campo));
  if (controle.descricao) {
    QLabel* descricao = controle.descricao;
    descricao->setVisible(mostra);
    descricao->setText(DoCp1252(modelo_.Descricao(campo)));
    // The row gets the height of every line the description wraps to at
    // its narrowest, so no line is ever cut.
    descricao->setMinimumHeight(
        std::max(0, descricao->heightForWidth(descricao->minimumWidth())));
  }
  if (controle.consulta) {
    controle.consulta->setVisible(mostra);
    controle.consulta->setEnabled(Editor(controle)->hasFocus());
  }
}

bool TConsArq::FocoEmCampo() const {
  // The window's own focus, which a field keeps even while a box is over
  // the window.
  QWidget* foco = focusWidget();
  if (foco == nullptr) return false;
  for (const auto& [campo, controle] : controles_) {
    QWidget* editor = Editor(controle);
    if (foco == editor || editor->isAncestorOf(foco)) return true;
  }
  return false;
}

// --- From the widgets to the model.

void TConsArq::Edita(CampoConsulta campo, const std::string& texto) {
  if (mostrando_) return;
  if (!modelo_.Define(campo, texto)) {
    mostrando_ = true;
    MostraControle(controles_[campo]);
    mostrando_ = false;
    return;
  }
  // A disability or movement type being typed opens or closes the fields
  // that depend on it, so Tab already goes where the value leads.
  for (const auto& [outro, controle] : controles_)
    Editor(controle)->setEnabled(modelo_.CampoHabilitado(outro));
}

// A field left for a control of this window runs its exit unless the focus
// goes to "&Fechar" or "&Ajuda" (the model tells); a refusal has already
// sent the focus back. The focus the exit itself moves (back to a refused
// field, or on to the field a value leads to) leaves no field: the control
// it passed through is not checked.
void TConsArq::FocoMudou(QWidget* anterior, QWidget* atual) {
  for (auto& [campo, controle] : controles_) {
    QWidget* editor = Editor(controle);
    if (controle.consulta)
      controle.consulta->setEnabled(atual == editor ||
                                    (atual && editor->isAncestorOf(atual)));
  }
  ajudaSalario_->setVisible(atual ==
                            controles_[CampoConsulta::edtSalario].linha);
  if (anterior == nullptr || atual == nullptr || atual->window() != this ||
      fechando_ || saindo_)
    return;
  for (auto& [campo, controle] : controles_) {
    QWidget* editor = Editor(controle);
    if (anterior != editor && !editor->isAncestorOf(anterior)) continue;
    if (editor->isAncestorOf(atual)) return;
    saindo_ = true;
    const bool aceito = modelo_.Sai(campo, atual->objectName().toStdString());
    saindo_ = false;
    recusou_ = !aceito;
    Mostra();
    return;
  }
}

void TConsArq::Pesquisa(CampoConsulta campo) {
  if (modelo_.Consulta(campo)) MostraControle(controles_[campo]);
}

// A command button pressed right after a refused field exit does nothing:
// the focus is back in the field.
bool TConsArq::Comando() {
  if (!recusou_) return true;
  recusou_ = false;
  return false;
}

void TConsArq::Fechar() {
  fechando_ = true;
  if (modelo_.Fechar() && analisa_)
    analisa_(modelo_.Linhas(), modelo_.NomeArquivo());
  QDialog::reject();
}

void TConsArq::reject() { Fechar(); }

void MostraConsultaArquivo(quv::ModeloConsultaArquivo& modelo,
                           TConsArq::Localiza localiza,
                           TConsArq::Analisa analisa, QWidget* pai) {
  TConsArq janela(modelo, std::move(localiza), std::move(analisa), pai);
  janela.exec();
}
