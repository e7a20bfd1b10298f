/*
 * Tests the pending-items window TPendencias against a database prepared by the fixture: today is
 * fixed at 10 March 2011, the competence row is set to 201103, and one admission movement is
 * stored for an establishment identifier that has no register. The first test finds that
 * establishment's item and checks that both a double-click and Enter pass the pending item to the
 * callback given to the window. The second checks the Tab order of the window's commands, that F1
 * opens the help page through NavegadorTeste, and that Enter presses the focused Fechar button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <vector>

#include "base/relogio.h"
#include "declaration/gui/TPendencias.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/navegador_teste.h"
#include "params/parametros_sistema.h"

namespace {

// March 2011 with an admission of an establishment nobody registered.
class JanelaPendencias : public ::testing::Test {
 protected:
  JanelaPendencias() {
    // Fixes today so that the window judges March 2011 as the current month; the destructor undoes
    // it.
    quv::DefineHoje(quv::Data{10, 3, 2011});
    quv::Banco& banco = base.dados().banco();
    banco.Executa(
        "UPDATE QuvD00 SET Competencia = 201103, Salario = "
        "'545,00'");
    banco.Executa(
        "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, PISPASEP, NOME, TIPOMOV, Cbo2000) VALUES (1, 201103, "
        "'1', '99888777000100', '12045678901', 'JOSE', '10', '411005')");
    // Loaded after the UPDATE, so the parameters are read from the changed row.
    parametros = quv::CarregaParametros(banco);
  }
  // Resets the date set in the constructor so that it does not carry into other tests.
  ~JanelaPendencias() override { quv::DefineHoje(std::nullopt); }

  // The item of the establishment nobody registered.
  static QTreeWidgetItem* ItemNaoCadastrado(QTreeWidget* lista) {
    // Groups are headed by the masked identifier; the item is the first child of the matching
    // group, or null when no group matches.
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* grupo = lista->topLevelItem(i);
      if (grupo->text(0).contains("99.888.777/0001-00 - (não cadastrado)"))
        return grupo->child(0);
    }
    return nullptr;
  }

  janelas::BaseJanelas base;
  quv::ParametrosSistema parametros;
  std::vector<quv::Pendencia> abertas;
};

TEST_F(JanelaPendencias, DuploCliqueEEnterAbremOCadastroNaLinha) {
  TPendencias janela(base.dados(), parametros,
                     [this](const quv::Pendencia& p) { abertas.push_back(p); });
  janela.show();
  QApplication::setActiveWindow(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  auto* lista = janela.findChild<QTreeWidget*>("lvPendencias");
  ASSERT_NE(lista, nullptr);
  QTreeWidgetItem* item = ItemNaoCadastrado(lista);
  ASSERT_NE(item, nullptr);
  // Column 2 carries the instruction for the user, printed in full when the check fails.
  EXPECT_TRUE(item->text(2).contains("Cadastre o estabelecimento em Gerador"))
      << item->text(2).toStdString();

  // Selecting the item fills the detail label below the list.
  lista->setCurrentItem(item);
  EXPECT_TRUE(janela.findChild<QLabel*>("lblDetalhe")
                  ->text()
                  .startsWith(QString::fromUtf8(
                      "Estabelecimento não cadastrado, com 1 movimento no "
                      "mês.\nCadastre o estabelecimento")));

  QWidget* area = lista->viewport();
  const QPoint ponto = lista->visualItemRect(item).center();
  // The single click selects the item first, as a real double-click begins with one.
  QTest::mouseClick(area, Qt::LeftButton, {}, ponto);
  QTest::mouseDClick(area, Qt::LeftButton, {}, ponto);
  // The callback receives the pending item; its target says which register to open.
  ASSERT_EQ(abertas.size(), 1u);
  EXPECT_EQ(abertas[0].destino, quv::DestinoPendencia::Estabelecimento);
  EXPECT_EQ(abertas[0].identificador, "99888777000100");

  // The list is built again after the register closes; Enter opens too.
  item = ItemNaoCadastrado(lista);
  // The item is looked up again because the list has been rebuilt and the earlier pointer is not
  // reused.
  ASSERT_NE(item, nullptr);
  lista->setFocus();
  lista->setCurrentItem(item);
  // Enter on the current item opens it as the double-click did.
  QTest::keyClick(lista, Qt::Key_Return);
  ASSERT_EQ(abertas.size(), 2u);
  EXPECT_EQ(abertas[1].identificador, "99888777000100");
}

TEST_F(JanelaPendencias, TabPercorreOsComandosEF1AbreAAjuda) {
  NavegadorTeste navegador;
  TPendencias janela(base.dados(), parametros, nullptr);
  janela.show();
  QApplication::setActiveWindow(&janela);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  std::vector<QString> ordem;
  // Records the focused widget's name before each of four Tabs, starting from the focus the window
  // gives when shown.
  for (int i = 0; i < 4; ++i) {
    ordem.push_back(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(ordem, (std::vector<QString>{"lvPendencias", "btnAtualizar",
                                         "btnFechar", "btnAjuda"}));
  // F1 is sent after the loop's last Tab, to whichever widget then has the focus, rather than to
  // btnAjuda.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(navegador.paginas, QStringList{"pendencias.html"});

  // Enter presses the focused button.
  auto* fechar = janela.findChild<QPushButton*>("btnFechar");
  fechar->setFocus();
  QTest::keyClick(fechar, Qt::Key_Return);
  // Enter on the focused Fechar button hides the window.
  EXPECT_FALSE(janela.isVisible());
}

}  // namespace
