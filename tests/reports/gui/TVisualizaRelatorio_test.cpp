/*
 * Exercises the report preview window: page navigation, saving to PDF through the file dialog,
 * printing with no printer, the modal entry point and a report laid out page by page on another
 * thread. A modal dialog blocks the click that opens it, so each test arms QuandoAbrirModal before
 * the click, and the queued timer answers the dialog from inside its own event loop. Poppler tools
 * read back the PDFs that are written. Tests that need those tools, or that need no printer
 * installed, skip otherwise.
 */
#include "reports/gui/TVisualizaRelatorio.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "base/literal_cp1252.h"
#include "data/pastas_abertas.h"
#include "gui/digitacao.h"
#include "reports/gui/render_teste.h"
#include "reports/gui/vista_pagina.h"

using quv::operator""_cp;

namespace {

using quv::Relatorio;

// Runs `resposta` on the modal window that the next event loop shows.
void QuandoAbrirModal(std::function<void(QWidget*)> resposta) {
  // A zero-delay single shot runs on the next pass of whatever event loop is spinning, which is
  // the modal's own loop when it is armed right before the opening click. The lambda keeps its own
  // copy of resposta, because it runs after this call has returned.
  QTimer::singleShot(
      0, [resposta] { resposta(QApplication::activeModalWidget()); });
}

QAbstractButton* Botao(const QWidget& janela, const char* nome) {
  return janela.findChild<QAbstractButton*>(nome);
}

// The text of the page in view, as RelatorioDePaginas writes it.
std::string TextoMostrado(const VistaPagina& previa) {
  const quv::Pagina* pagina = previa.Mostrada();
  // Returns an empty string when no page is shown or the page has no items, so the comparisons
  // fail instead of dereferencing null or indexing an empty vector.
  return pagina == nullptr || pagina->itens.empty() ? ""
                                                    : pagina->itens[0].texto;
}

TEST(TVisualizaRelatorio, MostraOTituloEOsBotoesENavega) {
  const Relatorio relatorio = quv::teste::RelatorioDePaginas(3);
  TVisualizaRelatorio janela(relatorio);
  janela.show();
  EXPECT_EQ(janela.windowTitle(), QString("Relação de Teste"));
  for (const char* nome :
       {"btnImprimir", "btnSalvarPdf", "btnFechar", "btnPrimeira",
        "btnAnterior", "btnProxima", "btnUltima", "btnReduzir", "btnAmpliar"}) {
    // ASSERT stops the test at a missing button before isVisible is called through a null pointer.
    ASSERT_NE(Botao(janela, nome), nullptr) << nome;
    EXPECT_TRUE(Botao(janela, nome)->isVisible()) << nome;
  }
  auto* previa = janela.findChild<VistaPagina*>("previa");
  auto* pagina = janela.findChild<QLabel*>("lblPagina");
  ASSERT_NE(previa, nullptr);
  EXPECT_EQ(pagina->text(), QString("Página 1 de 3"));
  ASSERT_NE(previa->Mostrada(), nullptr);
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 1");
  Botao(janela, "btnUltima")->click();
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 3");
  EXPECT_EQ(pagina->text(), QString("Página 3 de 3"));
  Botao(janela, "btnProxima")->click();
  // Next on the last page leaves the view on page 3 of 3, so navigation stops at the end.
  EXPECT_EQ(pagina->text(), QString("Página 3 de 3"));
  Botao(janela, "btnAnterior")->click();
  EXPECT_EQ(pagina->text(), QString("Página 2 de 3"));
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 2");
  Botao(janela, "btnPrimeira")->click();
  EXPECT_EQ(pagina->text(), QString("Página 1 de 3"));

  Botao(janela, "btnFechar")->click();
  EXPECT_FALSE(janela.isVisible());
}

TEST(TVisualizaRelatorio, SalvarPdfGravaOArquivoEscolhido) {
  if (!quv::teste::TemPoppler()) GTEST_SKIP() << "poppler-utils ausente";
  QTemporaryDir pasta;
  Relatorio relatorio = quv::teste::RelatorioDePaginas(2);
  // The title holds a colon and a slash. The name offered at the check below drops the colon and
  // turns the slash into a hyphen, so the suggested file name has no path separator.
  relatorio.titulo = "ERROS NO ARQUIVO - COMPETÊNCIA: 03/2011"_cp;
  TVisualizaRelatorio janela(relatorio);
  janela.show();
  const QString escolhido = pasta.filePath("lista");
  QString filtro, oferecido, aviso;
  // The second handler is armed inside the first, before the file is chosen, so it is queued in
  // time to answer the confirmation box that the save shows next.
  QuandoAbrirModal([&](QWidget* modal) {
    auto* dialogo = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialogo, nullptr);
    filtro = dialogo->nameFilters().join(";");
    oferecido = QFileInfo(dialogo->selectedFiles().value(0)).fileName();
    QuandoAbrirModal([&](QWidget* caixa) {
      aviso = static_cast<QMessageBox*>(caixa)->text();
      static_cast<QDialog*>(caixa)->accept();
    });
    digitacao::EscolheArquivo(dialogo, escolhido);
  });
  Botao(janela, "btnSalvarPdf")->click();
  EXPECT_EQ(filtro, QString("Arquivo PDF (*.pdf)"));
  EXPECT_EQ(oferecido,
            QString::fromUtf8("ERROS NO ARQUIVO - COMPETÊNCIA 03-2011.pdf"));
  // The chosen name "lista" has no extension, and the saved file gets ".pdf" appended.
  const QString pdf = escolhido + ".pdf";
  EXPECT_EQ(aviso, QString::fromUtf8("Relatório gravado em:\n") + pdf);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_NE(quv::teste::TextoDaPagina(pdf, 2).find("PAGINA 2"),
            std::string::npos);

  // The next save opens on the folder used last.
  QString pastaDoDialogo;
  QuandoAbrirModal([&](QWidget* modal) {
    pastaDoDialogo = static_cast<QFileDialog*>(modal)->directory().path();
    // Rejecting cancels this second save, because only the folder the dialog opened on is checked.
    static_cast<QDialog*>(modal)->reject();
  });
  Botao(janela, "btnSalvarPdf")->click();
  EXPECT_EQ(pastaDoDialogo, QDir(pasta.path()).path());

  QString mensagem;
  QuandoAbrirModal([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(caixa, nullptr);
    mensagem = caixa->windowTitle() + "|" + caixa->text();
    caixa->accept();
  });
  // Called directly with a path whose folder does not exist, SalvaPdf returns false and shows a
  // box titled "Erro".
  EXPECT_FALSE(janela.SalvaPdf(pasta.filePath("falta/lista.pdf")));
  EXPECT_TRUE(mensagem.startsWith("Erro|")) << mensagem.toStdString();

  // The open data folder's database is never replaced, not even through a
  // link.
  quv::PastaAberta dados(pasta.path().toStdString());
  QFile banco(pasta.filePath("quv.sqlite3"));
  ASSERT_TRUE(banco.open(QIODevice::WriteOnly));
  banco.write("BASE");
  banco.close();
  QFile::link(pasta.filePath("quv.sqlite3"), pasta.filePath("atalho.pdf"));
  QuandoAbrirModal([&](QWidget* modal) {
    mensagem = static_cast<QMessageBox*>(modal)->text();
    static_cast<QDialog*>(modal)->accept();
  });
  EXPECT_FALSE(janela.SalvaPdf(pasta.filePath("atalho.pdf")));
  EXPECT_TRUE(mensagem.contains(QString::fromUtf8("próprio QUV")))
      << mensagem.toStdString();
  ASSERT_TRUE(banco.open(QIODevice::ReadOnly));
  // The database still holds exactly the four bytes written before the attempt.
  EXPECT_EQ(banco.readAll(), "BASE");
}

TEST(TVisualizaRelatorio, ImprimirSemImpressoraAvisaEMantemAPrevia) {
  // Runs only where no printer exists: printing must show a critical "Erro" box and leave the
  // preview open.
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    GTEST_SKIP() << "há impressora instalada";
  }
  const Relatorio relatorio = quv::teste::RelatorioDePaginas(1);
  TVisualizaRelatorio janela(relatorio);
  janela.show();
  QString mensagem;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QuandoAbrirModal([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(caixa, nullptr);
    mensagem = caixa->windowTitle() + "|" + caixa->text();
    icone = caixa->icon();
    caixa->accept();
  });
  Botao(janela, "btnImprimir")->click();
  EXPECT_EQ(mensagem, QString("Erro|Nenhuma impressora instalada."));
  EXPECT_EQ(icone, QMessageBox::Critical);
  EXPECT_TRUE(janela.isVisible());
}

TEST(ImprimeRelatorioQt, AbreAPreviaModalSoComPaginas) {
  QString titulo;
  QuandoAbrirModal([&](QWidget* modal) {
    titulo = modal->windowTitle();
    Botao(*modal, "btnFechar")->click();
  });
  // With a report that has pages, ImprimeRelatorioQt shows the preview modally and returns once
  // the handler clicks close.
  quv::ImprimeRelatorioQt(quv::teste::RelatorioDePaginas(1), nullptr);
  EXPECT_EQ(titulo, QString("Relação de Teste"));

  bool abriu = false;
  QuandoAbrirModal([&](QWidget* modal) { abriu = modal != nullptr; });
  // An empty report opens no window. processEvents then runs the queued timer, which finds no
  // active modal and records false.
  quv::ImprimeRelatorioQt(Relatorio{}, nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(abriu);
}

// Lets a producer go on past a point once opened.
class Portao {
 public:
  // The flag is set under the lock, and the notify comes after the lock is released, so woken
  // waiters do not block on it at once.
  void Abre() {
    {
      std::lock_guard<std::mutex> trava(trava_);
      aberto_ = true;
    }
    mudou_.notify_all();
  }
  void Espera() {
    std::unique_lock<std::mutex> trava(trava_);
    // The predicate covers spurious wakeups and the case where Abre ran before Espera began
    // waiting.
    mudou_.wait(trava, [this] { return aberto_; });
  }

 private:
  std::mutex trava_;
  std::condition_variable mudou_;
  bool aberto_ = false;
};

// Processes events until `pronto` holds, for at most five seconds.
void AteQue(const std::function<bool()>& pronto) {
  // 250 rounds of 20 ms make the five seconds. A timeout returns silently and leaves the following
  // checks to fail.
  for (int i = 0; i < 250 && !pronto(); ++i) QTest::qWait(20);
}

// Pages 1 and 2 come at once, pages 3 to 5 once the gate opens: the first
// page shows while the rest is laid out, and going to a page not laid out
// yet waits for it.
TEST(TVisualizaRelatorio, MostraAsPrimeirasPaginasEnquantoMonta) {
  Portao portao;
  const Relatorio paginas = quv::teste::RelatorioDePaginas(5);
  quv::RelatorioAMontar relatorio{
      paginas.titulo, [&](quv::DestinoPaginas& destino) {
        for (std::size_t n = 0; n < paginas.paginas.size(); ++n) {
          // The producer blocks before the third page (n == 2), so only pages 1 and 2 reach the
          // window until the gate opens.
          if (n == 2) portao.Espera();
          destino.Recebe(paginas.paginas[n]);
        }
      }};
  TVisualizaRelatorio janela(std::move(relatorio));
  janela.show();
  auto* previa = janela.findChild<VistaPagina*>("previa");
  auto* pagina = janela.findChild<QLabel*>("lblPagina");
  // The label ending in " de 2" shows that both early pages have arrived.
  AteQue([&] { return pagina->text().contains(" de 2"); });
  EXPECT_EQ(janela.windowTitle(), QString("Relação de Teste"));
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 1");
  // While the producer is still running, the page count is provisional and marked "(calculando…)".
  EXPECT_EQ(pagina->text(), QString("Página 1 de 2 (calculando…)"));
  Botao(janela, "btnProxima")->click();
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 2");

  // The gate opens 50 ms later on another thread while the main thread is inside the click asking
  // for page 3, which is not laid out yet. No events are processed during join, so the click
  // itself must wait until page 3 arrives.
  std::thread abre([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    portao.Abre();
  });
  Botao(janela, "btnProxima")->click();
  abre.join();
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 3");
  // When the producer finishes, the provisional mark goes and the final count of 5 shows.
  AteQue([&] { return !pagina->text().contains("calculando"); });
  EXPECT_EQ(pagina->text(), QString("Página 3 de 5"));
  Botao(janela, "btnUltima")->click();
  EXPECT_EQ(TextoMostrado(*previa), "PAGINA 5");
}

// Closing the preview stops a layout that would go on for long: the
// producer unwinds.
TEST(ImprimeRelatorioQt, FecharInterrompeAMontagem) {
  bool desfeito = false;
  // Its destructor runs only when the producer's stack unwinds. The loop below has no exit, so
  // desfeito becomes true only if the producer is unwound out of it.
  struct AoSair {
    bool& marca;
    ~AoSair() { marca = true; }
  };
  const Relatorio modelo = quv::teste::RelatorioDePaginas(1);
  quv::RelatorioAMontar relatorio{
      "Longa", [&](quv::DestinoPaginas& destino) {
        AoSair aoSair{desfeito};
        for (;;) {
          destino.Recebe(modelo.paginas[0]);
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }};
  QString texto;
  QuandoAbrirModal([&](QWidget* modal) {
    auto* pagina = modal->findChild<QLabel*>("lblPagina");
    // Waits for at least one page to arrive, then records the label while the layout is still
    // running and closes the window.
    AteQue([&] { return !pagina->text().contains(" de 0"); });
    texto = pagina->text();
    Botao(*modal, "btnFechar")->click();
  });
  quv::ImprimeRelatorioQt(std::move(relatorio), nullptr);
  EXPECT_TRUE(texto.contains("calculando")) << texto.toStdString();
  // desfeito being true once ImprimeRelatorioQt returns shows that the producer has already
  // unwound by then.
  EXPECT_TRUE(desfeito);
}

}  // namespace
