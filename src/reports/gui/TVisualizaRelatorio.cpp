/*
 * Runs a preview dialog over a MontagemEmSegundoPlano that lays the pages out on another thread. A
 * timer calls Acompanha every 100 ms until the layout is finished; Acompanha fills in the first
 * page once it is ready and refreshes the page label. Navigation goes through MostraPagina, which
 * blocks with a busy cursor when it is asked for a page not laid out yet. Printing and saving a
 * PDF first wait for the whole layout, then replay the finished pages through Reproducao into the
 * printer or the PDF writer.
 */
#include "reports/gui/TVisualizaRelatorio.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp1252.h"
#include "reports/gui/impressora_escolhida.h"
#include "reports/gui/renderizador.h"
#include "reports/gui/vista_pagina.h"

namespace {

// Share of the screen the preview takes when it opens.
constexpr double kParteDaTela = 0.9;

// How often the window looks at the layout going on, in milliseconds.
constexpr int kIntervaloAcompanhamento = 100;

// A busy cursor while it lives.
class CursorOcupado {
 public:
  // Qt stacks override cursors, so each set needs exactly one restore; the destructor does it on
  // any exit from the scope, and copying is deleted so no second restore happens.
  CursorOcupado() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CursorOcupado() { QGuiApplication::restoreOverrideCursor(); }
  CursorOcupado(const CursorOcupado&) = delete;
  CursorOcupado& operator=(const CursorOcupado&) = delete;
};

// The core's Windows-1252 text as Qt text.
QString Texto(const std::string& cp1252) {
  return QString::fromStdString(quv::Cp1252ParaUtf8(cp1252));
}

// The folder the last PDF of this run was saved in.
QString& PastaDoUltimoPdf() {
  // A function-local static: empty until the first successful save, then kept for the whole run.
  static QString pasta;
  return pasta;
}

// The file name offered for the PDF: the report's title without the
// characters a file name cannot hold. A caption's ":" is dropped
// ("COMPETÊNCIA: 03/2011" becomes "COMPETÊNCIA 03-2011"); the others,
// "/" of dates included, become "-".
QString NomeSugerido(const std::string& titulo) {
  QString nome = Texto(titulo);
  // Dropping ':' before simplified() lets the doubled space it can leave collapse, e.g. "A : B"
  // becomes "A  B" and then "A B".
  nome.remove(':');
  nome = nome.simplified();
  nome.replace(QRegularExpression(R"([\\/*?"<>|])"), "-");
  // A title made only of removed characters or blanks would otherwise give just ".pdf".
  if (nome.isEmpty()) nome = "relatorio";
  return nome + ".pdf";
}

// The folder the dialog opens on: the one used last, else the user's
// documents folder (or home folder when there is none).
QString PastaSugerida() {
  // A remembered folder that no longer exists is skipped rather than offered.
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
    : TVisualizaRelatorio(quv::Reproduz(relatorio), pai) {
  // The delegated constructor has already started the timer; waiting here means all pages exist
  // before the window opens.
  montagem_->Paginas().EsperaConclusao();
  // With the layout finished, this stops the timer, shows page 1 and writes the final count.
  Acompanha();
}

TVisualizaRelatorio::TVisualizaRelatorio(quv::RelatorioAMontar relatorio,
                                         QWidget* pai)
    : QDialog(pai),
      montagem_(
          std::make_unique<quv::MontagemEmSegundoPlano>(std::move(relatorio))) {
  setObjectName("TVisualizaRelatorio");
  setWindowTitle(Texto(Titulo()));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  previa_ = new VistaPagina(this);
  previa_->setObjectName("previa");
  auto* coluna = new QVBoxLayout(this);
  coluna->addWidget(MontaBarra());
  coluna->addWidget(previa_, 1);
  // Sizes to 90% of the available area of the dialog's screen, e.g. 1920×1040 gives 1728×936.
  const QRect tela = screen()->availableGeometry();
  resize(tela.size() * kParteDaTela);
  acompanhamento_ = new QTimer(this);
  connect(acompanhamento_, &QTimer::timeout, this,
          &TVisualizaRelatorio::Acompanha);
  acompanhamento_->start(kIntervaloAcompanhamento);
  // An immediate first check, so the label appears without waiting for the first 100 ms tick.
  Acompanha();
}

// The layout is stopped before the window's parts go.
TVisualizaRelatorio::~TVisualizaRelatorio() { montagem_.reset(); }

QWidget* TVisualizaRelatorio::MontaBarra() {
  auto* barra = new QWidget(this);
  auto* linha = new QHBoxLayout(barra);
  linha->setContentsMargins(0, 0, 0, 0);
  // Previous and next pass atual_ ± 1 unchecked; MostraPagina clamps the result.
  Ferramenta(linha, "«", "Primeira página", "btnPrimeira",
             [this] { MostraPagina(1); });
  Ferramenta(linha, "‹", "Página anterior", "btnAnterior",
             [this] { MostraPagina(atual_ - 1); });
  lblPagina_ = new QLabel(barra);
  lblPagina_->setObjectName("lblPagina");
  linha->addWidget(lblPagina_);
  Ferramenta(linha, "›", "Próxima página", "btnProxima",
             [this] { MostraPagina(atual_ + 1); });
  Ferramenta(linha, "»", "Última página", "btnUltima",
             [this] { MostraUltima(); });
  Ferramenta(linha, "-", "Reduzir", "btnReduzir", [this] { previa_->Reduz(); });
  Ferramenta(linha, "+", "Ampliar", "btnAmpliar",
             [this] { previa_->Amplia(); });
  Ferramenta(linha, "Inteira", "Ver a página inteira", "btnPaginaInteira",
             [this] { previa_->PaginaInteira(); });
  Ferramenta(linha, "Largura", "Ajustar à largura da janela", "btnLargura",
             [this] { previa_->AjustaLargura(); });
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
  // Keeps Enter from pressing whichever command button has focus, since a QDialog makes a focused
  // auto-default button the default one.
  botao->setAutoDefault(false);
  Liga(linha, botao, nome, acao);
}

void TVisualizaRelatorio::Liga(QBoxLayout* linha, QAbstractButton* botao,
                               const QString& nome,
                               const std::function<void()>& acao) {
  botao->setObjectName(nome);
  // With `this` as context, the connection ends when the window is destroyed.
  connect(botao, &QAbstractButton::clicked, this, acao);
  linha->addWidget(botao);
}

void TVisualizaRelatorio::MostraPagina(int pagina) {
  quv::PaginasEmMontagem& paginas = montagem_->Paginas();
  // E.g. "Página anterior" on page 1 asks for 0 and stays on 1.
  pagina = std::max(pagina, 1);
  const quv::Pagina* mostrada = paginas.Pronta(pagina);
  // Pronta answers null for a page not laid out yet; blocking is only worth it while the layout
  // still runs.
  if (mostrada == nullptr && !paginas.Concluida()) {
    CursorOcupado ocupado;
    mostrada = paginas.Espera(pagina);
  }
  // Still null means a page past the end, or no pages at all: falls back to the last page, at
  // least 1, so asking for 12 in a 10-page report shows 10.
  if (mostrada == nullptr) {
    pagina = std::max(paginas.Quantas(), 1);
    mostrada = paginas.Pronta(pagina);
  }
  atual_ = pagina;
  previa_->Mostra(mostrada);
  AtualizaPagina();
}

void TVisualizaRelatorio::MostraUltima() {
  EsperaConclusao();
  // After the wait Quantas is final; a count of 0 is clamped to 1 by MostraPagina.
  MostraPagina(montagem_->Paginas().Quantas());
}

void TVisualizaRelatorio::Acompanha() {
  const quv::PaginasEmMontagem& paginas = montagem_->Paginas();
  // Once the layout is finished there is nothing left to follow; later calls only refresh the
  // label.
  if (paginas.Concluida() && acompanhamento_ != nullptr)
    acompanhamento_->stop();
  // Fills the view only while it is empty, so it never overrides the user's navigation.
  if (previa_->Mostrada() == nullptr) previa_->Mostra(paginas.Pronta(atual_));
  AtualizaPagina();
}

void TVisualizaRelatorio::AtualizaPagina() {
  const quv::PaginasEmMontagem& paginas = montagem_->Paginas();
  QString texto = QString("Página %1 de %2").arg(atual_).arg(paginas.Quantas());
  // An unfinished layout takes precedence over an error in the label.
  if (!paginas.Concluida())
    texto += " (calculando…)";
  else if (!paginas.Erro().empty())
    texto += " (relatório incompleto)";
  lblPagina_->setText(texto);
}

void TVisualizaRelatorio::EsperaConclusao() {
  // Returns at once, without flashing the busy cursor, when nothing is left to wait for.
  if (montagem_->Paginas().Concluida()) return;
  CursorOcupado ocupado;
  montagem_->Paginas().EsperaConclusao();
  Acompanha();
}

std::function<void(quv::DestinoPaginas&)> TVisualizaRelatorio::Reproducao()
    const {
  // Captures the pages rather than the window; the function stays valid only while montagem_
  // lives, and Imprime and SalvaPdf use it before returning.
  const quv::PaginasEmMontagem* paginas = &montagem_->Paginas();
  return [paginas](quv::DestinoPaginas& destino) {
    // Stops at the first page not ready, which is the report's end because callers wait for the
    // whole layout first.
    for (int n = 1; const quv::Pagina* pagina = paginas->Pronta(n); ++n)
      destino.Recebe(*pagina);
  };
}

const std::string& TVisualizaRelatorio::Titulo() const {
  return montagem_->Relatorio().titulo;
}

void TVisualizaRelatorio::Imprime() {
  // Checked before waiting, so without a printer the user is not made to wait for the layout.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    QMessageBox::critical(this, "Erro", "Nenhuma impressora instalada.");
    return;
  }
  EsperaConclusao();
  QPrinter impressora(QPrinter::HighResolution);
  // Preselects the printer remembered from "Configurar Impressão", if it is still installed.
  UsaImpressoraEscolhida(impressora);
  QPrintDialog dialogo(&impressora, this);
  // Bounds the range the user can enter; quv::Imprime reads the chosen range back from the
  // printer.
  dialogo.setMinMax(1, montagem_->Paginas().Quantas());
  if (dialogo.exec() != QDialog::Accepted) return;
  if (!quv::Imprime(Titulo(), Reproducao(), impressora)) {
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
  // A name typed without an extension gets ".pdf".
  dialogo.setDefaultSuffix("pdf");
  dialogo.setLabelText(QFileDialog::Accept, "Salvar");
  dialogo.selectFile(NomeSugerido(Titulo()));
  if (dialogo.exec() != QDialog::Accepted) return;
  const QStringList escolhidos = dialogo.selectedFiles();
  if (!escolhidos.isEmpty()) SalvaPdf(escolhidos.first());
}

bool TVisualizaRelatorio::SalvaPdf(const QString& caminho) {
  EsperaConclusao();
  const std::string falha = quv::GravaPDFNoDestino(
      Titulo(), Reproducao(), QFile::encodeName(caminho).toStdString());
  if (falha.empty()) {
    // The folder is remembered only after a successful save.
    PastaDoUltimoPdf() = QFileInfo(caminho).absolutePath();
    QMessageBox::information(this, "Informação",
                             QString("Relatório gravado em:\n%1")
                                 .arg(QDir::toNativeSeparators(caminho)));
    return true;
  }
  // Any '\r' in the core's message becomes '\n' so the message box breaks lines there.
  QMessageBox::critical(this, "Erro", Texto(falha).replace('\r', '\n'));
  return false;
}

namespace quv {

void ImprimeRelatorioQt(const Relatorio& relatorio, QWidget* pai) {
  // A report with no pages opens no window at all.
  if (relatorio.paginas.empty()) return;
  TVisualizaRelatorio janela(relatorio, pai);
  janela.exec();
}

// No empty check here: the page count is unknown until the layout runs.
void ImprimeRelatorioQt(RelatorioAMontar relatorio, QWidget* pai) {
  TVisualizaRelatorio janela(std::move(relatorio), pai);
  janela.exec();
}

}  // namespace quv
