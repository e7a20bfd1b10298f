#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "backup/gui/TfrmCopiaSeguranca.h"
#include "declaration/gui/janelas_teste.h"

// The backup window: a folder that does not exist keeps the window open, a
// backup that ran closes it with its message; the restore panel enables
// "&Restaurar" once a path is typed.

namespace {

namespace fs = std::filesystem;

TEST(CopiaSeguranca, GerarEmPastaInexistenteEDepoisNumaValida) {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  quv::ParametrosSistema parametros;
  TfrmCopiaSeguranca janela(ModoCopia::Gerar, base.dados(), parametros);
  janela.show();
  EXPECT_NE(janela.findChild<QFrame*>("pnlBackUp"), nullptr);
  EXPECT_EQ(janela.findChild<QFrame*>("pnlRestaura"), nullptr);
  auto* caminho = janela.findChild<QLineEdit*>("edPathBkp");
  auto* gerar = janela.findChild<QPushButton*>("btnGerar");

  caminho->setText(QString::fromStdString(
      (base.pasta() / "nao-existe" / "backup.quv").string()));
  QTest::mouseClick(gerar, Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].texto, QString::fromUtf8("Caminho inválido."));
  EXPECT_TRUE(janela.isVisible());

  fs::path destino = base.pasta() / "copia";
  fs::create_directories(destino);
  caminho->setText(QString::fromStdString((destino / "backup.quv").string()));
  QTest::mouseClick(gerar, Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_EQ(respondedor.caixas[1].titulo, QString::fromUtf8("Informação"));
  EXPECT_EQ(janela.result(), QDialog::Accepted);
  EXPECT_EQ(janela.Resultado(), quv::ResultadoCopia::Concluida);
  EXPECT_TRUE(fs::exists(destino / "backup.quv"));
  auto* barra = janela.findChild<QProgressBar*>("Gauge1");
  EXPECT_EQ(barra->value(), barra->maximum());
}

TEST(CopiaSeguranca, RestaurarHabilitadoPeloCaminho) {
  janelas::BaseJanelas base;
  quv::ParametrosSistema parametros;
  TfrmCopiaSeguranca janela(ModoCopia::Restaurar, base.dados(), parametros);
  janela.show();
  auto* restaurar = janela.findChild<QPushButton*>("btnRestaurar");
  EXPECT_FALSE(restaurar->isEnabled());
  auto* origem = janela.findChild<QLineEdit*>("edPathOrigem");
  origem->clear();
  QTest::keyClicks(origem, "/tmp/x.quv");
  EXPECT_TRUE(restaurar->isEnabled());
  EXPECT_NE(janela.findChild<QLabel*>("lblTitProgresso"), nullptr);
}

}  // namespace
