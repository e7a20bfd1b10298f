/*
 * Lists the month's pending items from ListaPendencias as a two-level tree: one branch row per
 * group, with item rows beneath it. Each item row stores its group and item positions in custom
 * data roles, so an activated row can be mapped back to its Pendencia inside pendencias_. Atualiza
 * rebuilds the summary, the tree and the selection from scratch; the constructor calls it once,
 * and so do "&Atualizar" and every activation. Changing the current row shows its text in the
 * detail label. Activating an item row calls abre_ and then lists again.
 */
#include "declaration/gui/TPendencias.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/ajuda.h"
#include "gui/texto_qt.h"

namespace {

// The window's help page (pendencias.html).
constexpr const char* kAjudaPendencias = "pendencias";

// The item's place in the list, kept on its tree row: group and item.
constexpr int kPapelGrupo = Qt::UserRole;
// The stored positions index pendencias_, which is replaced only by Atualiza; Atualiza clears the
// tree at the same time, so no row outlives the data its positions point into.
constexpr int kPapelItem = Qt::UserRole + 1;

QPushButton* Botao(const char* texto, const char* nome) {
  // The button is created without a parent; adding it to the dialog's layout later gives it one.
  auto* botao = new QPushButton(QString::fromUtf8(texto));
  botao->setObjectName(nome);
  botao->setAutoDefault(false);
  return botao;
}

QString Gravidade(const quv::Pendencia& p) {
  // Every severity other than Impede is shown as "Aviso".
  return p.gravidade == quv::GravidadePendencia::Impede
             ? QString::fromUtf8("Impede")
             : QString::fromUtf8("Aviso");
}

}  // namespace

TPendencias::TPendencias(quv::TDataMod& dados,
                         const quv::ParametrosSistema& parametros,
                         AbreCadastro abre, QWidget* pai)
    : QDialog(pai),
      dados_(dados),
      parametros_(parametros),
      abre_(std::move(abre)),
      resumo_(new QLabel),
      lista_(new QTreeWidget),
      detalhe_(new QLabel) {
  setObjectName("TPendencias");
  setWindowTitle(QString::fromUtf8("Pendências do Mês"));
  resumo_->setObjectName("lblResumo");
  resumo_->setWordWrap(true);
  lista_->setObjectName("lvPendencias");
  lista_->setColumnCount(3);
  lista_->setHeaderLabels({QString::fromUtf8("Pendência"), "Tipo",
                           QString::fromUtf8("O que fazer")});
  lista_->header()->setSectionResizeMode(QHeaderView::Interactive);
  lista_->setColumnWidth(0, 330);
  lista_->setColumnWidth(1, 60);
  connect(lista_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { Ativado(item); });
  connect(lista_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { MostraDetalhe(item); });
  detalhe_->setObjectName("lblDetalhe");
  detalhe_->setWordWrap(true);
  detalhe_->setTextFormat(Qt::PlainText);
  detalhe_->setFrameShape(QFrame::StyledPanel);
  detalhe_->setMinimumHeight(detalhe_->fontMetrics().lineSpacing() * 4);
  detalhe_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QPushButton* atualizar = Botao("&Atualizar", "btnAtualizar");
  QPushButton* fechar = Botao("&Fechar", "btnFechar");
  QPushButton* ajuda = Botao("A&juda", "btnAjuda");
  connect(atualizar, &QPushButton::clicked, this, &TPendencias::Atualiza);
  connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
  LigaAjuda(ajuda, kAjudaPendencias);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  for (QPushButton* botao : {atualizar, fechar, ajuda})
    botoes->addWidget(botao);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(resumo_);
  layout->addWidget(lista_, 1);
  layout->addWidget(detalhe_);
  layout->addLayout(botoes);
  resize(780, 520);
  Atualiza();
}

void TPendencias::Atualiza() {
  // The list is rebuilt from the current data, and the old tree and detail text are cleared before
  // the new rows are added.
  pendencias_ = quv::ListaPendencias(dados_, parametros_);
  lista_->clear();
  detalhe_->clear();
  // The double-click hint is added to the summary only when there is at least one pending item.
  resumo_->setText(
      DoCp1252(pendencias_.Resumo()) +
      (pendencias_.Vazia()
           ? QString()
           : QString::fromUtf8(
                 " Dê um duplo clique numa pendência para abrir o cadastro.")));
  for (std::size_t g = 0; g < pendencias_.grupos.size(); ++g) {
    const quv::GrupoPendencias& grupo = pendencias_.grupos[g];
    auto* ramo = new QTreeWidgetItem(lista_, {DoCp1252(grupo.titulo)});
    // A branch row's title spans all three columns.
    ramo->setFirstColumnSpanned(true);
    for (std::size_t i = 0; i < grupo.itens.size(); ++i) {
      const quv::Pendencia& p = grupo.itens[i];
      auto* item = new QTreeWidgetItem(
          ramo, {DoCp1252(p.descricao), Gravidade(p), DoCp1252(p.acao)});
      // The group and item positions are stored as int in column 0, where Ativado reads them back.
      item->setData(0, kPapelGrupo, static_cast<int>(g));
      item->setData(0, kPapelItem, static_cast<int>(i));
      // Column widths can cut long texts, so the description and the action are repeated as
      // tooltips; the short severity column is not.
      for (int coluna : {0, 2}) item->setToolTip(coluna, item->text(coluna));
    }
  }
  lista_->expandAll();
  // The first item under the first branch is selected when that branch has one, which also fills
  // the detail label.
  if (lista_->topLevelItemCount() > 0 &&
      lista_->topLevelItem(0)->childCount() > 0)
    lista_->setCurrentItem(lista_->topLevelItem(0)->child(0));
  lista_->setFocus();
}

void TPendencias::MostraDetalhe(QTreeWidgetItem* item) {
  // A branch row shows only its title, and a null item, as sent when the tree is cleared, empties
  // the label.
  if (!item || !item->parent()) {
    detalhe_->setText(item ? item->text(0) : QString());
    return;
  }
  detalhe_->setText(item->text(0) + "\n" + item->text(2));
}

void TPendencias::Ativado(QTreeWidgetItem* item) {
  // Branch rows have no stored positions, and without a callback there is nothing to open.
  if (!item || !item->parent() || !abre_) return;
  const auto g = static_cast<std::size_t>(item->data(0, kPapelGrupo).toInt());
  const auto i = static_cast<std::size_t>(item->data(0, kPapelItem).toInt());
  abre_(pendencias_.grupos[g].itens[i]);
  // The list is rebuilt after abre_ returns, so it shows whatever the register changed.
  Atualiza();
}
