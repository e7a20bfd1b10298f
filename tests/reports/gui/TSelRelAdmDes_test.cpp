/*
 * Drives the establishment selection window for a zeroed PIS/PASEP report with real mouse clicks
 * on the list's check boxes and on its buttons. It then reads the labels, the button texts and the
 * model's chosen set. The model is built from two establishments and handed to the window, so
 * checks made in the window show up in modelo.Escolhidos().
 */
#include "reports/gui/TSelRelAdmDes.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

std::vector<quv::EstabRel> Dois() {
  std::vector<quv::EstabRel> estabs(2);
  estabs[0].tipo = "1";
  estabs[0].identificador = "11222333000181";
  estabs[0].razaoSocial = "ALFA";
  estabs[1].tipo = "2";
  estabs[1].identificador = "00123456789012";
  estabs[1].razaoSocial = "BETA";
  return estabs;
}

// Clicks the check box of the list item, where a user clicks it.
void ClicaMarca(QListWidget* lista, int linha) {
  // The click lands 10 pixels in from the item's left edge, at its vertical middle, so it hits the
  // check indicator rather than the text.
  const QRect area = lista->visualItemRect(lista->item(linha));
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    QPoint(area.left() + 10, area.center().y()));
}

TEST(TSelRelAdmDes, MarcasPorCliqueEBotoes) {
  quv::ModeloSelRelAdmDes modelo(quv::TipoRel::PisZerado, Dois());
  TSelRelAdmDes janela(modelo);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  EXPECT_EQ(janela.windowTitle(),
            QString("QUV - Relação de PIS/PASEP Zerados"));
  auto* lista = janela.findChild<QListWidget*>("Chec1");
  auto* visualizar = janela.findChild<QPushButton*>("BtnImprimir");
  auto* alterna = janela.findChild<QPushButton*>("BtnSeleciona");
  auto* selecionados = janela.findChild<QLabel*>("Selecionados");
  EXPECT_EQ(janela.findChild<QLabel*>("Listados")->text(), "2");
  EXPECT_EQ(lista->item(0)->text(), "CNPJ - 11.222.333/0001-81 - ALFA");
  EXPECT_FALSE(visualizar->isEnabled());

  ClicaMarca(lista, 0);
  // With one of two items checked, the count reads 1 and viewing is enabled. Checking the second
  // item turns the toggle button into its uncheck-all text.
  EXPECT_EQ(selecionados->text(), "1");
  EXPECT_TRUE(visualizar->isEnabled());
  ClicaMarca(lista, 1);
  EXPECT_EQ(alterna->text(), "Desmarca Todos");
  // Inverting with both items checked leaves none checked, so the count drops to 0, viewing is
  // disabled and the toggle goes back to mark-all.
  QTest::mouseClick(janela.findChild<QPushButton*>("btbnInverte"),
                    Qt::LeftButton);
  EXPECT_EQ(selecionados->text(), "0");
  EXPECT_FALSE(visualizar->isEnabled());
  EXPECT_EQ(alterna->text(), "Marca &Todos");
  QTest::mouseClick(alterna, Qt::LeftButton);
  EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(modelo.Escolhidos().size(), 2u);
}

}  // namespace
