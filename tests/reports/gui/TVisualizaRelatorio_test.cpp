#include "reports/gui/TVisualizaRelatorio.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "base/literal_cp1252.h"
#include "data/pastas_abertas.h"
#include "gui/digitacao.h"
#include "reports/gui/render_teste.h"

using quv::operator""_cp;

namespace {

using quv::Relatorio;

// Runs `resposta` on the modal window that the next event loop shows.
void QuandoAbrirModal(std::function<void(QWidget*)> resposta) {
  QTimer::singleShot(
      0, [resposta] { resposta(QApplication::activeModalWidget()); });
}

QAbstractButton* Botao(const QWidget& janela, const char* nome) {
  return janela.findChild<QAbstractButton*>(nome);
}

TEST(TVisualizaRelatorio, MostraOTituloEOsBotoesENavega) {
  const Relatorio relatorio = quv::teste::RelatorioDePaginas(3);
  TVisualizaRelatorio janela(relatorio);
  janela.show();
  EXPECT_EQ(janela.windowTitle(), QString("Relação de Teste"));
  for (const char* nome :
       {"btnImprimir", "btnSalvarPdf", "btnFechar", "btnPrimeira",
        "btnAnterior", "btnProxima", "btnUltima", "btnReduzir", "btnAmpliar"}) {
    ASSERT_NE(Botao(janela, nome), nullptr) << nome;
    EXPECT_TRUE(Botao(janela, nome)->isVisible()) << nome;
  }
  auto* previa = janela.findChild<QPrintPreviewWidget*>("previa");
  auto* pagina = janela.findChild<QLabel*>("lblPagina");
  ASSERT_NE(previa, nullptr);
  previa->updatePreview();
  EXPECT_EQ(previa->pageCount(), 3);
  Botao(janela, "btnUltima")->click();
  EXPECT_EQ(previa->currentPage(), 3);
  EXPECT_EQ(pagina->text(), QString("Página 3 de 3"));
  Botao(janela, "btnProxima")->click();
  EXPECT_EQ(previa->currentPage(), 3);
  Botao(janela, "btnAnterior")->click();
  EXPECT_EQ(previa->currentPage(), 2);
  Botao(janela, "btnPrimeira")->click();
  EXPECT_EQ(pagina->text(), QString("Página 1 de 3"));

  Botao(janela, "btnFechar")->click();
  EXPECT_FALSE(janela.isVisible());
}

TEST(TVisualizaRelatorio, SalvarPdfGravaOArquivoEscolhido) {
  if (!quv::teste::TemPoppler()) GTEST_SKIP() << "poppler-utils ausente";
  QTemporaryDir pasta;
  Relatorio relatorio = quv::teste::RelatorioDePaginas(2);
  relatorio.titulo = "ERROS NO ARQUIVO - COMPETÊNCIA: 03/2011"_cp;
  TVisualizaRelatorio janela(relatorio);
  janela.show();
  const QString escolhido = pasta.filePath("lista");
  QString filtro, oferecido, aviso;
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
  const QString pdf = escolhido + ".pdf";
  EXPECT_EQ(aviso, QString::fromUtf8("Relatório gravado em:\n") + pdf);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_NE(quv::teste::TextoDaPagina(pdf, 2).find("PAGINA 2"),
            std::string::npos);

  // The next save opens on the folder used last.
  QString pastaDoDialogo;
  QuandoAbrirModal([&](QWidget* modal) {
    pastaDoDialogo = static_cast<QFileDialog*>(modal)->directory().path();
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
  EXPECT_EQ(banco.readAll(), "BASE");
}

TEST(TVisualizaRelatorio, ImprimirSemImpressoraAvisaEMantemAPrevia) {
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
  quv::ImprimeRelatorioQt(quv::teste::RelatorioDePaginas(1), nullptr);
  EXPECT_EQ(titulo, QString("Relação de Teste"));

  bool abriu = false;
  QuandoAbrirModal([&](QWidget* modal) { abriu = modal != nullptr; });
  quv::ImprimeRelatorioQt(Relatorio{}, nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(abriu);
}

}  // namespace
