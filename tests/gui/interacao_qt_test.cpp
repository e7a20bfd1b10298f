#include "gui/interacao_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "base/literal_cp1252.h"

using quv::operator""_cp;

// The program's message boxes.

namespace {

// A line the program writes whole stays whole: the box is widened to it
// instead of wrapping it as Qt does past about half the screen.
TEST(DialogoMensagem, LinhasDoTextoNaoSaoQuebradas) {
  QWidget janela;
  janela.show();
  const std::string texto =
      "O operador do DOVRA disponibilizou uma nova versão do QUV Windows."_cp
      "\rOK.";
  int largura = 0;
  QFont fonte;
  QTimer::singleShot(0, [&] {
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(caixa, nullptr);
    auto* rotulo = caixa->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(rotulo, nullptr);
    largura = rotulo->contentsRect().width();
    fonte = rotulo->font();
    caixa->accept();
  });
  MostraMensagem(&janela, quv::TipoMensagem::Informacao, texto);
  EXPECT_GE(largura,
            QFontMetrics(fonte).horizontalAdvance(QString::fromUtf8(
                "O operador do DOVRA disponibilizou uma nova versão do QUV "
                "Windows.")));
}

}  // namespace
