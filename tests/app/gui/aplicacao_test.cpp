#include "app/aplicacao.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

namespace {

// An exception thrown by a command becomes an error box and the command's
// failure; a command that ends normally answers its own result.
TEST(Aplicacao, ExcecaoDeUmComandoViraMensagem) {
  QString mensagem;
  QTimer::singleShot(0, [&] {
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(caixa, nullptr);
    mensagem = caixa->windowTitle() + ": " + caixa->text();
    caixa->accept();
  });
  EXPECT_FALSE(ExecutaProtegido(
      []() -> bool { throw std::out_of_range("map::at"); }, false));
  EXPECT_TRUE(mensagem.startsWith(
      QString::fromUtf8("Erro: Erro inesperado: a operação foi cancelada.")))
      << mensagem.toStdString();
  EXPECT_TRUE(ExecutaProtegido([] { return true; }, false));
}

}  // namespace
