#include <gtest/gtest.h>

#include <QApplication>

#include "gui/teclado_qt.h"

// Runs the window tests on the offscreen platform unless told otherwise,
// with the keys the program puts to work in every window.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication aplicacao(argc, argv);
  InstalaTeclado(aplicacao);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
