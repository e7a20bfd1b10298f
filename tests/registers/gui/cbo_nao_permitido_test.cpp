/*
 * Tests for the window listing CBO codes not allowed in the declaration, shown alone and opened
 * from the code check. The first test shows the window twice and compares its grid with the row
 * count of TABCBO2000NAOPERMITIDO. The second runs VerificarCodigo, which blocks in its own modal
 * loop, and drives its dialogs from zero-delay timers queued beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "declaration/gui/janelas_teste.h"
#include "registers/gui/TfrmConsCBOnaoPermitido.h"
#include "registers/gui/janelas_consulta.h"

// The list of CBO codes not allowed in the declaration, alone and as the
// CBO check of the main window offers it.

// Failures show texts as texts.
static void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}

namespace {

using janelas::Filho;
// Collects the column-0 text of every row; each row is expected to have an item there.
std::vector<QString> Codigos(QTableWidget* grade) {
  std::vector<QString> codigos;
  for (int i = 0; i < grade->rowCount(); ++i)
    codigos.push_back(grade->item(i, 0)->text());
  return codigos;
}

TEST(CBONaoPermitido, ListaOsCodigosEmOrdemACadaVezQueAparece) {
  janelas::BaseJanelas base;
  // value_or(0) turns a missing count into 0, which the assertion below then rejects.
  const std::int64_t naTabela =
      base.dados()
          .banco()
          .Escalar("SELECT COUNT(*) FROM TABCBO2000NAOPERMITIDO")
          .value_or(0);
  ASSERT_GT(naTabela, 1);
  TfrmConsCBOnaoPermitido janela(base.dados().referencias());
  EXPECT_EQ(janela.windowTitle(),
            QString::fromUtf8("Códigos de CBO não Permitidos no DOVRA"));
  auto* grade = Filho<QTableWidget>(janela, "dbgNaoPermitidos");
  ASSERT_EQ(grade->columnCount(), 2);
  EXPECT_EQ(grade->horizontalHeaderItem(0)->text(), "CODIGO");
  EXPECT_EQ(grade->horizontalHeaderItem(1)->text(), "DESCRICAO");
  for (int vez = 0; vez < 2; ++vez) {  // shown again: listed again, not twice
    janela.show();
    // Equal to the table count on both passes, so showing the window again reloads the rows
    // without adding them twice.
    ASSERT_EQ(grade->rowCount(), naTabela) << vez;
    std::vector<QString> codigos = Codigos(grade);
    EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end()));
    EXPECT_EQ(codigos.front(), "010105");
    EXPECT_EQ(grade->item(0, 1)->text(), "OFICIAL GENERAL DA AERONAUTICA");
    Filho<QPushButton>(janela, "btnFechar")->click();
    EXPECT_FALSE(janela.isVisible());
  }
}

// Only the CBO check offers the list; it opens over the check and
// "&Fechar" goes back to it.
TEST(CBONaoPermitido, SoAVerificacaoDeCBOOfereceALista) {
  janelas::BaseJanelas base;
  const std::pair<quv::TabelaConsulta, bool> casos[] = {
      {quv::TabelaConsulta::Cbo, true}, {quv::TabelaConsulta::Uf, false}};
  for (const auto& [tabela, oferece] : casos) {
    bool visivel = !oferece;
    QString lista;
    int linhas = 0;
    // A zero-delay timer runs only once VerificarCodigo's modal loop is spinning, which is when
    // the check is the active modal widget.
    QTimer::singleShot(0, [&] {
      QWidget* verificacao = QApplication::activeModalWidget();
      ASSERT_NE(verificacao, nullptr);
      auto* botao = Filho<QPushButton>(*verificacao, "btnNaoPermitidos");
      visivel = botao->isVisible();
      if (visivel) {
        // Queued before botao->click() so it fires inside the list's own modal loop and closes it,
        // letting the click return.
        QTimer::singleShot(0, [&] {
          QWidget* janela = QApplication::activeModalWidget();
          ASSERT_NE(janela, nullptr);
          lista = janela->objectName();
          linhas = Filho<QTableWidget>(*janela, "dbgNaoPermitidos")->rowCount();
          Filho<QPushButton>(*janela, "btnFechar")->click();
        });
        botao->click();
      }
      // Closing the check ends its modal loop, so VerificarCodigo returns and the expectations
      // below run.
      Filho<QPushButton>(*verificacao, "btnFechar")->click();
    });
    VerificarCodigo(tabela, base.dados().banco(), base.dados().referencias(),
                    nullptr);
    EXPECT_EQ(visivel, oferece);
    if (oferece) {
      EXPECT_EQ(lista, "TfrmConsCBOnaoPermitido");
      EXPECT_GT(linhas, 1);
    }
  }
}

}  // namespace
