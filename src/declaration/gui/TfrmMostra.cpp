#include "declaration/gui/TfrmMostra.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "declaration/analise/avisos_analise.h"
#include "gui/ajuda.h"
#include "gui/texto_qt.h"

namespace {

// Widest a column other than the last may start.
constexpr int kLarguraMaxima = 220;

// Text of a cell: a "/" between letters ("PIS/PASEP") is glued to the word
// after it, so a wrapped line never breaks there.
QString TextoCelula(const std::string& cp1252) {
  QString texto = DoCp1252(cp1252);
  static const QRegularExpression kBarraEntreLetras("(?<=\\p{L})/(?=\\p{L})");
  texto.replace(kBarraEntreLetras, QString("/") + QChar(0x2060));
  return texto;
}

}  // namespace

TfrmMostra::TfrmMostra(QWidget* pai) : QDialog(pai) {
  DefineAjuda(this, kAjudaResultados);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  grdLista_ = new QTableWidget(this);
  grdLista_->setObjectName("grdLista");
  grdLista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdLista_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdLista_->verticalHeader()->hide();
  grdLista_->horizontalHeader()->setStretchLastSection(true);
  // The last column takes the width the window leaves; its texts wrap in
  // it, so the rows are fitted again when it changes: once the header has
  // settled (inside the signal the old width still counts), and once for a
  // burst of changes while the window is dragged wider or narrower.
  auto* ajuste = new QTimer(this);
  ajuste->setSingleShot(true);
  ajuste->setInterval(0);
  connect(ajuste, &QTimer::timeout, grdLista_,
          &QTableWidget::resizeRowsToContents);
  connect(grdLista_->horizontalHeader(), &QHeaderView::sectionResized, ajuste,
          [this, ajuste](int coluna) {
            if (coluna == grdLista_->columnCount() - 1) ajuste->start();
          });
  auto* confirma = new QPushButton(QString::fromUtf8("C&onfirma"), this);
  confirma->setObjectName("btnConfirma");
  confirma->setDefault(true);
  auto* cancela = new QPushButton(QString::fromUtf8("&Cancela"), this);
  cancela->setObjectName("btnCancela");
  connect(confirma, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
  botoes_ = new QHBoxLayout;
  botoes_->addStretch();
  botoes_->addWidget(confirma);
  botoes_->addWidget(cancela);
  topo_ = new QVBoxLayout;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topo_);
  layout->addWidget(grdLista_, 1);
  layout->addLayout(botoes_);
  resize(760, 440);
}

void TfrmMostra::Preenche(const QStringList& titulos,
                          const std::vector<std::vector<std::string>>& linhas,
                          const std::vector<int>& aDireita) {
  grdLista_->setColumnCount(int(titulos.size()));
  grdLista_->setHorizontalHeaderLabels(titulos);
  grdLista_->setRowCount(int(linhas.size()));
  for (int l = 0; l < int(linhas.size()); ++l) {
    for (int c = 0; c < int(titulos.size()) && c < int(linhas[l].size()); ++c) {
      auto* item = new QTableWidgetItem(TextoCelula(linhas[l][c]));
      // The whole text on hovering, for a cell too narrow to show it.
      item->setToolTip(DoCp1252(linhas[l][c]).trimmed());
      if (std::find(aDireita.begin(), aDireita.end(), c) != aDireita.end())
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grdLista_->setItem(l, c, item);
    }
  }
  grdLista_->resizeColumnsToContents();
  // Long texts wrap inside their column, so the last column keeps room for
  // its caption in a window that fits an 800x600 screen.
  for (int c = 0; c + 1 < grdLista_->columnCount(); ++c)
    grdLista_->setColumnWidth(
        c, std::min(grdLista_->columnWidth(c), kLarguraMaxima));
  grdLista_->setWordWrap(true);
  grdLista_->resizeRowsToContents();
}

QPushButton* TfrmMostra::AdicionaBotao(const QString& texto, const char* nome) {
  auto* botao = new QPushButton(texto, this);
  botao->setObjectName(nome);
  botoes_->insertWidget(0, botao);
  return botao;
}

TMostraConfirmacao::TMostraConfirmacao(const quv::ListaConfirmacao& lista,
                                       QWidget* pai)
    : TfrmMostra(pai) {
  setObjectName("MostraConfirmacao");
  setWindowTitle(DoCp1252(lista.titulo));
  QStringList titulos;
  std::vector<int> aDireita;
  std::vector<const quv::ColunaAviso*> colunas;
  for (const std::string& nome : lista.colunas) {
    if (nome == "REMUNERACAO") aDireita.push_back(int(titulos.size()));
    colunas.push_back(quv::ColunaAvisoDe(nome));
    titulos << DoCp1252(std::string(colunas.back()->legenda));
  }
  std::vector<std::vector<std::string>> linhas;
  for (const quv::LinhaAviso& aviso : lista.linhas) {
    std::vector<std::string> linha;
    for (const quv::ColunaAviso* coluna : colunas)
      linha.push_back(aviso.*(coluna->campo));
    linhas.push_back(std::move(linha));
  }
  Preenche(titulos, linhas, aDireita);
}
