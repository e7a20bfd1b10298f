#include "backup/gui/TfrmCopiaSeguranca.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "declaration/gui/janelas_teste.h"
#include "gui/TfrmSelDir.h"
#include "gui/digitacao.h"

// The backup window: the destination comes from the folder button, a backup
// that ran closes it with its message; the restore panel enables
// "&Restaurar" once a path is typed.

namespace {

namespace fs = std::filesystem;

// The folder chooser answers with `pasta`.
void EscolhePasta(janelas::Respondedor& respondedor, const fs::path& pasta) {
  respondedor.outras = [pasta](QWidget* janela) {
    auto* seletor = qobject_cast<TfrmSelDir*>(janela);
    ASSERT_NE(seletor, nullptr);
    seletor->DefinePasta(QString::fromStdString(pasta.string()));
    seletor->accept();
  };
}

// "Destino" only shows the path the folder button chose: typing there
// changes nothing, and the archive goes where it says.
TEST(CopiaSeguranca, DestinoSoPeloBotaoEMensagemDizOndeGravou) {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  quv::ParametrosSistema parametros;
  TfrmCopiaSeguranca janela(ModoCopia::Gerar, base.dados(), parametros);
  janela.show();
  janelas::Ativa(janela);
  EXPECT_NE(janela.findChild<QFrame*>("pnlBackUp"), nullptr);
  EXPECT_EQ(janela.findChild<QFrame*>("pnlRestaura"), nullptr);
  auto* caminho = janela.findChild<QLineEdit*>("edPathBkp");
  const QString inicial = caminho->text();
  digitacao::Foca(caminho, digitacao::Foco::Clique);
  QTest::keyClicks(caminho, "/outra");
  EXPECT_EQ(caminho->text(), inicial);
  EXPECT_TRUE(caminho->isReadOnly());

  fs::path destino = base.pasta() / "copia";
  fs::create_directories(destino);
  EscolhePasta(respondedor, destino);
  QTest::mouseClick(janela.findChild<QToolButton*>("btbnDirDestino"),
                    Qt::LeftButton);
  const QString arquivo =
      QString::fromStdString((destino / "backup.quv").string());
  EXPECT_EQ(caminho->text(), arquivo);
  QTest::mouseClick(janela.findChild<QPushButton*>("btnGerar"), Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Informação"));
  EXPECT_TRUE(respondedor.caixas[0].texto.endsWith(
      QString::fromUtf8("Arquivo gravado em:\n") + arquivo))
      << respondedor.caixas[0].texto.toStdString();
  EXPECT_EQ(janela.result(), QDialog::Accepted);
  EXPECT_EQ(janela.Resultado(), quv::ResultadoCopia::Concluida);
  EXPECT_TRUE(fs::exists(destino / "backup.quv"));
  auto* barra = janela.findChild<QProgressBar*>("Gauge1");
  EXPECT_EQ(barra->value(), barra->maximum());
}

// A folder that holds an archive already: the question is asked once, when
// the folder is chosen.
TEST(CopiaSeguranca, SubstituirPerguntadoUmaVez) {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  quv::ParametrosSistema parametros;
  fs::path destino = base.pasta() / "copia";
  fs::create_directories(destino);
  { std::ofstream(destino / "backup.quv") << "antigo"; }
  TfrmCopiaSeguranca janela(ModoCopia::Gerar, base.dados(), parametros);
  janela.show();
  EscolhePasta(respondedor, destino);
  QTest::mouseClick(janela.findChild<QToolButton*>("btbnDirDestino"),
                    Qt::LeftButton);
  QTest::mouseClick(janela.findChild<QPushButton*>("btnGerar"), Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Confirmação"));
  EXPECT_EQ(respondedor.caixas[1].titulo, QString::fromUtf8("Informação"));
  EXPECT_GT(fs::file_size(destino / "backup.quv"), 6u);
}

TEST(CopiaSeguranca, RestaurarHabilitadoPeloCaminho) {
  janelas::BaseJanelas base;
  quv::ParametrosSistema parametros;
  TfrmCopiaSeguranca janela(ModoCopia::Restaurar, base.dados(), parametros);
  janela.show();
  auto* restaurar = janela.findChild<QPushButton*>("btnRestaurar");
  EXPECT_FALSE(restaurar->isEnabled());
  auto* origem = janela.findChild<QLineEdit*>("edPathOrigem");
  digitacao::Foca(origem, digitacao::Foco::Clique);
  QTest::keyClick(origem, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(origem, Qt::Key_Backspace);
  QTest::keyClicks(origem, "/tmp/x.quv");
  EXPECT_TRUE(restaurar->isEnabled());
  EXPECT_NE(janela.findChild<QLabel*>("lblTitProgresso"), nullptr);
}

}  // namespace
