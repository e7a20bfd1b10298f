#include "reports/gui/TVisualizaRelatorio.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp1252.h"
#include "reports/gui/impressora_escolhida.h"
#include "reports/gui/renderizador.h"

namespace {

// Share of the screen the preview takes when it opens.
constexpr double kParteDaTela = 0.9;

// The core's Windows-1252 text as Qt text.
QString Texto(const std::string& cp1252) {
  return QString::fromStdString(quv::Cp1252ParaUtf8(cp1252));
}

// The folder the last PDF of this run was saved in.
QString& PastaDoUltimoPdf() {
  static QString pasta;
  return pasta;
}

// The file name offered for the PDF: the report's title without the
// characters a file name cannot hold. A caption's ":" is dropped
// ("COMPETÊNCIA: 03/2011" becomes "COMPETÊNCIA 03-2011"); the others,
// "/" of dates included, become "-".
QString NomeSugerido(const std::string& titulo) {
  QString nome = Texto(titulo);
  nome.remove(':');
  nome = nome.simplified();
  nome.replace(QRegularExpression(R"([\\/*?"<>|])"), "-");
  if (nome.isEmpty()) nome = "relatorio";
  return nome + ".pdf";
}

// The folder the dialog opens on: the one used last, else the user's
// documents folder (or home folder when there is none).
QString PastaSugerida() {
  if (!PastaDoUltimoPdf().isEmpty() && QDir(PastaDoUltimoPdf()).exists())
    return PastaDoUltimoPdf();
  QString pasta =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QDir::homePath();
  return pasta;
}

}  // namespace

TVisualizaRelatorio::TVisualizaRelatorio(const quv::Relatorio& relatorio,
                                         QWidget* pai)
    : QDialog(pai),
      relatorio_(relatorio),
      impressoraPrevia_(QPrinter::HighResolution) {
  setObjectName("TVisualizaRelatorio");
  setWindowTitle(Texto(relatorio.titulo));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  previa_ = new QPrintPreviewWidget(&impressoraPrevia_, this);
  previa_->setObjectName("previa");
  previa_->setViewMode(QPrintPreviewWidget::SinglePageView);
  previa_->setZoomMode(QPrintPreviewWidget::FitToWidth);
  connect(
      previa_, &QPrintPreviewWidget::paintRequested, this,
      [this](QPrinter* impressora) { quv::Imprime(relatorio_, *impressora); });
  connect(previa_, &QPrintPreviewWidget::previewChanged, this,
          &TVisualizaRelatorio::AtualizaPagina);
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(MontaBarra());
  coluna->addWidget(previa_, 1);
  const QRect tela = screen()->availableGeometry();
  resize(tela.size() * kParteDaTela);
}

QWidget* TVisualizaRelatorio::MontaBarra() {
  auto* barra = new QWidget(this);
  auto* linha = new QHBoxLayout(barra);
  linha->setContentsMargins(0, 0, 0, 0);
  Ferramenta(linha, "«", "Primeira página", "btnPrimeira",
             [this] { MostraPagina(1); });
  Ferramenta(linha, "‹", "Página anterior", "btnAnterior",
             [this] { MostraPagina(previa_->currentPage() - 1); });
  lblPagina_ = new QLabel(barra);
  lblPagina_->setObjectName("lblPagina");
  linha->addWidget(lblPagina_);
  Ferramenta(linha, "›", "Próxima página", "btnProxima",
             [this] { MostraPagina(previa_->currentPage() + 1); });
  Ferramenta(linha, "»", "Última página", "btnUltima",
             [this] { MostraPagina(previa_->pageCount()); });
  Ferramenta(linha, "-", "Reduzir", "btnReduzir",
             [this] { previa_->zoomOut(); });
  Ferramenta(linha, "+", "Ampliar", "btnAmpliar",
             [this] { previa_->zoomIn(); });
  Ferramenta(linha, "Inteira", "Ver a página inteira", "btnPaginaInteira",
             [this] { previa_->fitInView(); });
  Ferramenta(linha, "Largura", "Ajustar à largura da janela", "btnLargura",
             [this] { previa_->fitToWidth(); });
  linha->addStretch(1);
  Comando(linha, "Imprimir", "btnImprimir", [this] { Imprime(); });
  Comando(linha, "Salvar PDF", "btnSalvarPdf", [this] { EscolheArquivoPdf(); });
  Comando(linha, "Fechar", "btnFechar", [this] { reject(); });
  return barra;
}

void TVisualizaRelatorio::Ferramenta(QBoxLayout* linha, const QString& texto,
                                     const QString& dica, const QString& nome,
                                     const std::function<void()>& acao) {
  auto* botao = new QToolButton(linha->parentWidget());
  botao->setText(texto);
  botao->setToolTip(dica);
  Liga(linha, botao, nome, acao);
}

void TVisualizaRelatorio::Comando(QBoxLayout* linha, const QString& texto,
                                  const QString& nome,
                                  const std::function<void()>& acao) {
  auto* botao = new QPushButton(texto, linha->parentWidget());
  botao->setAutoDefault(false);
  Liga(linha, botao, nome, acao);
}

void TVisualizaRelatorio::Liga(QBoxLayout* linha, QAbstractButton* botao,
                               const QString& nome,
                               const std::function<void()>& acao) {
  botao->setObjectName(nome);
  connect(botao, &QAbstractButton::clicked, this, acao);
  linha->addWidget(botao);
}

void TVisualizaRelatorio::MostraPagina(int pagina) {
  previa_->setCurrentPage(std::clamp(pagina, 1, previa_->pageCount()));
  AtualizaPagina();
}

void TVisualizaRelatorio::AtualizaPagina() {
  lblPagina_->setText(QString("Página %1 de %2")
                          .arg(previa_->currentPage())
                          .arg(previa_->pageCount()));
}

void TVisualizaRelatorio::Imprime() {
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    QMessageBox::critical(this, "Erro", "Nenhuma impressora instalada.");
    return;
  }
  QPrinter impressora(QPrinter::HighResolution);
  UsaImpressoraEscolhida(impressora);
  QPrintDialog dialogo(&impressora, this);
  dialogo.setMinMax(1, static_cast<int>(relatorio_.paginas.size()));
  if (dialogo.exec() != QDialog::Accepted) return;
  if (!quv::Imprime(relatorio_, impressora)) {
    QMessageBox::critical(this, "Erro",
                          "Não foi possível imprimir o relatório.");
  }
}

void TVisualizaRelatorio::EscolheArquivoPdf() {
  QFileDialog dialogo(this, "Salvar PDF", PastaSugerida(),
                      "Arquivo PDF (*.pdf)");
  dialogo.setObjectName("dlgSalvarPdf");
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setDefaultSuffix("pdf");
  dialogo.setLabelText(QFileDialog::Accept, "Salvar");
  dialogo.selectFile(NomeSugerido(relatorio_.titulo));
  if (dialogo.exec() != QDialog::Accepted) return;
  const QStringList escolhidos = dialogo.selectedFiles();
  if (!escolhidos.isEmpty()) SalvaPdf(escolhidos.first());
}

bool TVisualizaRelatorio::SalvaPdf(const QString& caminho) {
  const std::string falha = quv::GravaPDFNoDestino(
      relatorio_, QFile::encodeName(caminho).toStdString());
  if (falha.empty()) {
    PastaDoUltimoPdf() = QFileInfo(caminho).absolutePath();
    QMessageBox::information(this, "Informação",
                             QString("Relatório gravado em:\n%1")
                                 .arg(QDir::toNativeSeparators(caminho)));
    return true;
  }
  QMessageBox::critical(this, "Erro", Texto(falha).replace('\r', '\n'));
  return false;
}

namespace quv {

void ImprimeRelatorioQt(const Relatorio& relatorio, QWidget* pai) {
  if (relatorio.paginas.empty()) return;
  TVisualizaRelatorio janela(relatorio, pai);
  janela.exec();
}

}  // namespace quv
