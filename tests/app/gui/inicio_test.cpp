/*
 * Tests the startup checks and the picking of a declaration file: the smallest screen accepted,
 * the message given when a data folder is already locked, and how a file is chosen from a folder.
 * The selection tests answer their modal windows through QuandoAbrirModal, which posts a
 * zero-delay timer that acts on whatever modal is active once the call under test runs its own
 * event loop. The answer must therefore be registered before the call that opens the modal. The
 * last test shows the non-native file dialog after AjustaDialogoArquivo and checks that its
 * columns and sidebar fit their content.
 */
#include "app/inicio.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/gui/janela_principal_teste.h"
#include "app/selecao_arquivo.h"
#include "base/cp1252.h"
#include "gui/digitacao.h"

namespace {

// Each case sits on an edge. 799 wide or 599 high fails by one pixel, and a depth of 4 bits fails
// because it is below the 8 bits needed for 256 colours. 800x600x8 and larger pass.
TEST(Inicio, TelaMinimaDe800x600Com256Cores) {
  struct Caso {
    int largura, altura, profundidade;
    bool aceita;
  } casos[] = {
      {800, 600, 8, true},   {1024, 768, 24, true}, {799, 600, 32, false},
      {800, 599, 32, false}, {800, 600, 4, false},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(TelaSuficiente(caso.largura, caso.altura, caso.profundidade),
              caso.aceita)
        << caso.largura << "x" << caso.altura << "x" << caso.profundidade;
}

// For each kind of owner, a first lock holds the folder and a second request as Programa is
// refused. The refusal text must name that owner.
TEST(Inicio, PastaRecusadaDizQuemATem) {
  QTemporaryDir pasta;
  const std::string nome = pasta.path().toStdString();
  struct Caso {
    quv::UsoPasta dono;
    const char* mensagem;
  } casos[] = {
      {quv::UsoPasta::Programa, kMensagemCopiaExecutando},
      {quv::UsoPasta::Comando, kMensagemComandoExecutando},
  };
  for (const Caso& caso : casos) {
    // Both locks live only inside this pass of the loop, so each case builds its pair afresh on
    // the same folder.
    quv::TravaPasta dono(nome, caso.dono);
    ASSERT_TRUE(dono.Obtida());
    quv::TravaPasta segunda(nome, quv::UsoPasta::Programa);
    // The expected text goes through Utf8ParaCp1252, so MensagemPastaRecusada is expected to
    // answer CP1252 bytes rather than UTF-8.
    EXPECT_EQ(MensagemPastaRecusada(segunda.situacao(), nome),
              quv::Utf8ParaCp1252(caso.mensagem));
  }
}

// Only one name here fits a declaration file (LEIAME.TXT does not), and no modal answer is
// registered, so the selection must finish without any dialog.
TEST(SelecionaArquivo, NoDisqueteUmArquivoDeclaracaoEhEscolhidoSemDialogo) {
  QTemporaryDir pasta;
  for (const char* nome : {"DVRA2011.M03", "LEIAME.TXT"}) {
    QFile arquivo(pasta.filePath(nome));
    // Opening for writing creates an empty file, and only the name matters to the selection.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  }
  QString escolhido;
  EXPECT_TRUE(SelecionaArquivoNaPasta(nullptr, pasta.path(), escolhido));
  EXPECT_EQ(escolhido, pasta.filePath("DVRA2011.M03"));
}

// With no files in the folder, the selection fails and shows an error box; the handler records its
// caption and text before closing it.
TEST(SelecionaArquivo, DisqueteVazioCancelaAAnalise) {
  QTemporaryDir pasta;
  QString titulo, texto;
  quv::teste::QuandoAbrirModal([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(caixa, nullptr);
    titulo = caixa->windowTitle();
    texto = caixa->text();
    caixa->accept();
  });
  QString escolhido;
  EXPECT_FALSE(SelecionaArquivoNaPasta(nullptr, pasta.path(), escolhido));
  EXPECT_EQ(titulo, "Erro");
  EXPECT_EQ(texto,
            "Não existe(m) arquivo(s) DOVRA no disco. Análise cancelada.");
}

// Two candidates, with extensions in different letter case, force the dialog. The chosen path
// comes from what digitacao::EscolheArquivo does inside it, and the filter list is recorded while
// the dialog is open.
TEST(SelecionaArquivo, VariosArquivosAbremODialogoComOFiltro) {
  QTemporaryDir pasta;
  for (const char* nome : {"DVRA2011.M03", "A012011.m04"}) {
    QFile arquivo(pasta.filePath(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  }
  QStringList filtros;
  quv::teste::QuandoAbrirModal([&](QWidget* modal) {
    auto* dialogo = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialogo, nullptr);
    filtros = dialogo->nameFilters();
    digitacao::EscolheArquivo(dialogo, pasta.filePath("A012011.m04"));
  });
  QString escolhido;
  EXPECT_TRUE(SelecionaArquivoNaPasta(nullptr, pasta.path(), escolhido));
  EXPECT_EQ(escolhido, pasta.filePath("A012011.m04"));
  EXPECT_EQ(filtros,
            QStringList({"Arquivo DOVRA (*.m*)", "Todos os Arquivos (*.*)"}));
}

TEST(SelecionaArquivo, SemDisqueteODialogoAbreNaPastaDoPrograma) {
  // Precondition: no floppy with media is present. Otherwise the selection would look at the disk
  // instead of opening the dialog in the program's folder.
  EXPECT_TRUE(PastaDisqueteComMidia().isEmpty());
  QString pastaDoDialogo;
  quv::teste::QuandoAbrirModal([&](QWidget* modal) {
    auto* dialogo = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialogo, nullptr);
    pastaDoDialogo = dialogo->directory().absolutePath();
    dialogo->reject();
  });
  // Starts from a non-empty value to prove that a rejected dialog clears the previous choice.
  QString escolhido = "anterior";
  EXPECT_FALSE(SelecionaArquivoDeclaracao(nullptr, escolhido));
  EXPECT_TRUE(escolhido.isEmpty());
  EXPECT_EQ(pastaDoDialogo, QCoreApplication::applicationDirPath());
}

// The file dialog's sizes, kinds and dates, and the places beside the
// list, are shown whole.
TEST(DialogosArquivo, ColunasELugaresCabemOQueMostram) {
  QTemporaryDir pasta;
  for (const char* nome : {"DVRA2011.M03", "recibo.docx"}) {
    QFile arquivo(pasta.filePath(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Non-empty files of 3500 bytes give the size column real text to measure.
    arquivo.write(QByteArray(3500, 'A'));
  }
  QFileDialog dialogo(nullptr, QString(), pasta.path());
  // The non-native dialog is needed so that the child views named treeView and sidebar exist to be
  // found.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  AjustaDialogoArquivo(dialogo);
  dialogo.show();
  auto* lista = dialogo.findChild<QTreeView*>("treeView");
  ASSERT_NE(lista, nullptr);
  // The dialog's file model fills its rows asynchronously, so the test waits for rows. Then
  // processEvents lets any column resizing triggered by the new rows run before measuring.
  ASSERT_TRUE(QTest::qWaitFor(
      [lista] { return lista->model()->rowCount(lista->rootIndex()) > 0; }));
  QApplication::processEvents();
  const QHeaderView* colunas = lista->header();
  // sizeHintForColumn is reached through QAbstractItemView, where it is public.
  auto* vista = static_cast<QAbstractItemView*>(lista);
  // Column 0, the name, is skipped. Every other column must be at least as wide as both its
  // content hint and its header hint.
  for (int coluna = 1; coluna < colunas->count(); ++coluna) {
    EXPECT_GE(colunas->sectionSize(coluna), vista->sizeHintForColumn(coluna))
        << coluna;
    EXPECT_GE(colunas->sectionSize(coluna), colunas->sectionSizeHint(coluna))
        << coluna;
  }
  auto* lugares = dialogo.findChild<QListView*>("sidebar");
  ASSERT_NE(lugares, nullptr);
  // The sidebar's visible width must hold its widest place entry.
  EXPECT_GE(lugares->viewport()->width(),
            static_cast<QAbstractItemView*>(lugares)->sizeHintForColumn(0));
}

}  // namespace
