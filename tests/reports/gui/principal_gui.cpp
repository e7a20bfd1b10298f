#include <gtest/gtest.h>

#include <QApplication>

#include "gui/interacao_qt.h"
#include "reports/gui/TVisualizaRelatorio.h"

// Runs the window tests on the offscreen platform unless told otherwise.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication aplicacao(argc, argv);
  DefinePreviaRelatorio(quv::ImprimeRelatorioQt);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
