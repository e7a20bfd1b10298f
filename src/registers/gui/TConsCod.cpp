/*
 * Builds the code-lookup dialog and runs its search. DefineParametros sets the table, mask and
 * sort order and marks the table unread. The first search then reads the whole table once, and
 * each search filters that copy by the two fields, sorts the result with ordem_ and refills the
 * grid. Showing the window searches with the starting code. A click on a column title sorts the
 * rows again and keeps the current code's row. TConsCodDesc adds buttons that answer the current
 * code or print the listed rows.
 */
#include "registers/gui/TConsCod.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"
#include "gui/texto_qt.h"
#include "registers/gui/TfrmConsCBOnaoPermitido.h"
#include "reports/gui/TVisualizaRelatorio.h"
#include "reports/relatorio_cod_desc.h"

using quv::operator""_cp;

namespace {

// A framed group with one field.
QGroupBox* Grupo(const QString& titulo, QWidget* campo) {
  auto* grupo = new QGroupBox(titulo);
  auto* layout = new QVBoxLayout(grupo);
  layout->addWidget(campo);
  return grupo;
}

}  // namespace

TConsCod::TConsCod(quv::Banco& banco, QWidget* pai)
    : QDialog(pai), banco_(banco) {
  setObjectName("TConsCod");
  setWindowTitle(QString::fromUtf8("Verificar Código"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  meCodigo_ = new QLineEdit;
  meCodigo_->setObjectName("meCodigo");
  DefineMascara(meCodigo_, "#######;0;_");
  edDescricao_ = new QLineEdit;
  edDescricao_->setObjectName("EdDescricao");
  connect(edDescricao_, &QLineEdit::textChanged, this,
          [this](const QString& t) {
            // Returning when the text is already upper case ends the loop that setText would start
            // by firing this signal again. The cursor is restored because setText moves it to the
            // end.
            if (t == t.toUpper()) return;
            int cursor = edDescricao_->cursorPosition();
            edDescricao_->setText(t.toUpper());
            edDescricao_->setCursorPosition(cursor);
          });
  connect(meCodigo_, &QLineEdit::returnPressed, this, [this] { Consulta(); });
  connect(edDescricao_, &QLineEdit::returnPressed, this,
          [this] { Consulta(); });

  grade_ = new QTableWidget(0, 2);
  grade_->setObjectName("dbgConsulta");
  grade_->setHorizontalHeaderLabels({"CODIGO", "DESCRICAO"});
  grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grade_->setSelectionMode(QAbstractItemView::SingleSelection);
  grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the grid for the buttons; the arrows move between rows.
  grade_->setTabKeyNavigation(false);
  grade_->verticalHeader()->hide();
  grade_->verticalHeader()->setDefaultSectionSize(
      grade_->fontMetrics().height() + 6);
  grade_->horizontalHeader()->setStretchLastSection(true);
  grade_->horizontalHeader()->setSectionsClickable(true);
  connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TConsCod::ClicaTitulo);

  auto* campos = new QHBoxLayout;
  campos->addWidget(Grupo(QString::fromUtf8(" Código "), meCodigo_), 1);
  campos->addWidget(Grupo(QString::fromUtf8(" Descrição "), edDescricao_), 3);
  botoes_ = new QHBoxLayout;
  botoes_->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(campos);
  layout->addWidget(grade_, 1);
  layout->addLayout(botoes_);

  // Botao with false appends after the stretch, so the buttons sit at the right in the order they
  // are made.
  connect(Botao("&Consultar", "btnConsultar", false), &QPushButton::clicked,
          this, [this] { Consulta(); });
  btnNaoPermitidos_ =
      Botao(QString::fromUtf8("Códigos não &permitidos no DOVRA"),
            "btnNaoPermitidos", false);
  // Hidden until MostraNaoPermitidos sets referencias_, which the click handler dereferences.
  btnNaoPermitidos_->hide();
  connect(btnNaoPermitidos_, &QPushButton::clicked, this, [this] {
    TfrmConsCBOnaoPermitido lista(*referencias_, this);
    lista.exec();
  });
  connect(Botao("&Fechar", "btnFechar", false), &QPushButton::clicked, this,
          &QDialog::reject);
  resize(720, 440);
}

QPushButton* TConsCod::Botao(const QString& texto, const QString& nome,
                             bool antes) {
  auto* botao = new QPushButton(texto);
  botao->setObjectName(nome);
  // Keeps Enter in a field to that field's returnPressed search instead of pressing a dialog
  // button.
  botao->setAutoDefault(false);
  // Index 1 is just after the stretch; this is how TConsCodDesc puts "&Selecionar" ahead of
  // "&Consultar".
  if (antes)
    botoes_->insertWidget(1, botao);
  else
    botoes_->addWidget(botao);
  return botao;
}

// Runs at each show, so buttons added by a subclass constructor join the chain; layout items
// without a widget, such as the stretch, are skipped.
void TConsCod::OrdenaTab() {
  QWidget* anterior = grade_;
  setTabOrder(meCodigo_, edDescricao_);
  setTabOrder(edDescricao_, grade_);
  for (int i = 0; i < botoes_->count(); ++i)
    if (QWidget* botao = botoes_->itemAt(i)->widget()) {
      setTabOrder(anterior, botao);
      anterior = botao;
    }
}

void TConsCod::DefineParametros(const quv::ConsultaCodigo& consulta) {
  consulta_ = consulta;
  setWindowTitle(DoCp1252(consulta.titulo));
  DefineMascara(meCodigo_, consulta.mascara);
  ordem_ = quv::OrdemConsulta(consulta.colunaCodigo);
  // Forces the next search to read the newly chosen table again.
  lida_ = false;
}

void TConsCod::MostraNaoPermitidos(const quv::Referencias& referencias) {
  referencias_ = &referencias;
  btnNaoPermitidos_->show();
}

bool TConsCod::Consulta() {
  if (!Busca(CodigoCorrente())) return false;
  grade_->setFocus();
  return true;
}

bool TConsCod::Busca(const std::string& codigoCorrente) {
  // The description is searched without accents, and the field is rewritten so that it shows what
  // was searched.
  std::string descricao = ParaCp1252(edDescricao_->text());
  quv::RemoveAcentos(descricao);
  edDescricao_->setText(DoCp1252(descricao));
  if (!lida_) {
    tabela_ = quv::LinhasConsulta(banco_, consulta_.tabela);
    lida_ = true;
  }
  // Filters the cached table, never the database; the code field's value comes through its mask.
  linhas_ = quv::FiltraConsulta(tabela_, consulta_.tabela,
                                ValorCampo(meCodigo_), descricao);
  ordem_.Ordena(linhas_);
  Preenche(codigoCorrente);
  // The grid has already been emptied when the message appears.
  if (linhas_.empty()) {
    InteracaoQt(this).Mensagem(quv::TipoMensagem::Erro,
                               consulta_.legendaCodigo + " não encontrado."_cp);
    return false;
  }
  return true;
}

std::string TConsCod::CodigoCorrente() const {
  const int linha = grade_->currentRow();
  return linha >= 0 && linha < static_cast<int>(linhas_.size())
             ? std::string(linhas_[static_cast<std::size_t>(linha)].codigo)
             : std::string();
}

void TConsCod::Preenche(const std::string& codigoCorrente) {
  // The items are made anew on each fill and the current row is set only when the code is listed.
  grade_->setRowCount(static_cast<int>(linhas_.size()));
  for (int i = 0; i < grade_->rowCount(); ++i) {
    const quv::LinhaConsulta& linha = linhas_[static_cast<std::size_t>(i)];
    grade_->setItem(i, 0, new QTableWidgetItem(DoCp1252(linha.codigo)));
    auto* descricao = new QTableWidgetItem(DoCp1252(linha.descricao));
    // The whole description on hovering, when the column cuts it.
    descricao->setToolTip(descricao->text().trimmed());
    grade_->setItem(i, 1, descricao);
  }
  grade_->resizeColumnToContents(0);
  const int linha = quv::LinhaCorrente(linhas_, codigoCorrente);
  if (linha >= 0) grade_->setCurrentCell(linha, 0);
}

void TConsCod::ClicaTitulo(int coluna) {
  // The code is captured before sorting so that the same row stays current after the order
  // changes.
  const std::string codigo = CodigoCorrente();
  ordem_.Clica(coluna == 0 ? "CODIGO" : "DESCRICAO");
  ordem_.Ordena(linhas_);
  Preenche(codigo);
}

void TConsCod::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  OrdenaTab();
  // The result is not used: on opening, an empty search still shows the "não encontrado." message.
  Busca(consulta_.codigoInicial);
  // The user starts by typing what to look for.
  meCodigo_->setFocus(Qt::OtherFocusReason);
}

TConsCodDesc::TConsCodDesc(quv::Banco& banco, quv::Emissao emissao,
                           QWidget* pai)
    : TConsCod(banco, pai), emissao_(std::move(emissao)) {
  setObjectName("TConsCodDesc");
  connect(Botao("&Imprimir", "btnImprimir", false), &QPushButton::clicked, this,
          &TConsCodDesc::Imprime);
  connect(Botao("&Selecionar", "btnSelecionar", true), &QPushButton::clicked,
          this, &TConsCodDesc::Seleciona);
  connect(grade_, &QTableWidget::cellDoubleClicked, this,
          &TConsCodDesc::Seleciona);
  // Enter in the grid would otherwise not choose; the filter catches Return and Enter first and
  // returns true so the grid does not handle them too.
  grade_->installEventFilter(this);
}

bool TConsCodDesc::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == grade_ && evento->type() == QEvent::KeyPress) {
    int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      Seleciona();
      return true;
    }
  }
  return TConsCod::eventFilter(objeto, evento);
}

void TConsCodDesc::Seleciona() {
  // Empty when the grid has no rows; the dialog is accepted either way.
  codigo_ = CodigoCorrente();
  accept();
}

void TConsCodDesc::Imprime() {
  const auto& titulos = consulta_.titulosRelatorio;
  // Missing report titles give empty strings, so fewer than three titulosRelatorio are accepted.
  auto titulo = [&](std::size_t i) {
    return i < titulos.size() ? titulos[i] : std::string();
  };
  quv::Relatorio relatorio =
      quv::TRelCodDesc(Linhas(), titulo(0), titulo(1), titulo(2), emissao_);
  quv::ImprimeRelatorioQt(relatorio, this);
}
