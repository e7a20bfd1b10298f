#include "gui/tela.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <vector>

#include "gui/rotulo_elidido.h"

// A long form in its scroll area, and labels that never widen a window.

namespace {

// A dialog of thirty framed fields in a scroll area over an "OK" button,
// laid out for the supported screen.
class FormularioLongo : public ::testing::Test {
 protected:
  FormularioLongo() {
    auto* formulario = new QWidget;
    auto* coluna = new QVBoxLayout(formulario);
    for (int i = 0; i < 30; ++i) {
      auto* grupo = new QGroupBox(QString("Campo %1").arg(i));
      auto* linha = new QHBoxLayout(grupo);
      campos.push_back(new QLineEdit);
      linha->addWidget(campos.back());
      coluna->addWidget(grupo);
    }
    area = new AreaRolagem(formulario);
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(area, 1);
    layout->addWidget(new QPushButton("OK"));
    CabeNaTela(&janela);
    janela.show();
    QApplication::setActiveWindow(&janela);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
  }

  // The field lies whole in the visible part of the form.
  bool Visivel(const QWidget* campo) {
    const QRect onde(campo->mapTo(area->viewport(), QPoint(0, 0)),
                     campo->size());
    return area->viewport()->rect().contains(onde);
  }

  QDialog janela;
  AreaRolagem* area = nullptr;
  std::vector<QLineEdit*> campos;
};

TEST_F(FormularioLongo, CabeNaTelaERolaSoNaVertical) {
  EXPECT_LE(janela.width(), TamanhoMaximoJanela(&janela).width());
  EXPECT_LE(janela.height(), TamanhoMaximoJanela(&janela).height());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
  EXPECT_LE(area->widget()->width(), area->viewport()->width());
}

// Tab and a focus the window gives (as Enter or a refused check does)
// both bring the field into sight.
TEST_F(FormularioLongo, FocoLevaOCampoAoAlcance) {
  campos[0]->setFocus();
  for (int i = 1; i < 30; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), campos[i]);
    EXPECT_TRUE(Visivel(campos[i])) << i;
  }
  for (int i : {3, 27, 0}) {
    campos[i]->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(Visivel(campos[i])) << i;
  }
}

// The label asks for the same room whatever it shows; a text longer than
// that room is cut on the screen only.
TEST(RotuloElidido, TextoLongoNaoAlargaAJanela) {
  QWidget janela;
  auto* layout = new QHBoxLayout(&janela);
  auto* rotulo = new RotuloElidido;
  layout->addWidget(rotulo);
  janela.resize(200, 40);
  janela.show();
  const QSize minimo = rotulo->minimumSizeHint();
  const QString longo =
      "COMERCIO VAREJISTA DE MERCADORIAS EM GERAL, COM PREDOMINANCIA DE "
      "PRODUTOS ALIMENTICIOS - SUPERMERCADOS";
  rotulo->setText(longo);
  QApplication::processEvents();
  EXPECT_EQ(rotulo->minimumSizeHint(), minimo);
  EXPECT_EQ(janela.width(), 200);
  EXPECT_EQ(rotulo->text(), longo);
  EXPECT_TRUE(rotulo->Cortado());
  // Resting the mouse on it shows the whole text.
  QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5),
                  rotulo->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(rotulo, &dica);
  EXPECT_EQ(QToolTip::text(), longo);
  rotulo->setText("BRANCA");
  EXPECT_FALSE(rotulo->Cortado());
}

}  // namespace
