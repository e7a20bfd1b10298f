#include "backup/gui/TfrmCopiaSeguranca.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "backup/copia_seguranca_comum.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/TfrmSelDir.h"
#include "gui/digitacao.h"

// The backup window: the destination is typed or comes from the folder
// button, a backup that ran closes it with its message; the restore panel
// enables "&Restaurar" once a path is typed.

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

// The backup window of a new database, its destination field and how the
// last "&Gerar" went.
struct Backup {
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  quv::ParametrosSistema parametros;
  TfrmCopiaSeguranca janela{ModoCopia::Gerar, base.dados(), parametros};
  QLineEdit* caminho = nullptr;

  Backup() {
    janela.show();
    janelas::Ativa(janela);
    caminho = janela.findChild<QLineEdit*>("edPathBkp");
  }

  // Types `destino` over the field, as a user does, and presses "&Gerar".
  void GeraEm(const std::string& destino) {
    digitacao::Substitui(caminho, QString::fromStdString(destino));
    QTest::mouseClick(janela.findChild<QPushButton*>("btnGerar"),
                      Qt::LeftButton);
  }
};

// "Destino" takes a typed path as the folder button's: a folder stands for
// "backup.quv" in it, and the message says where the archive went.
TEST(CopiaSeguranca, DestinoDigitadoEMensagemDizOndeGravou) {
  struct Caso {
    const char* digitado;  // under the test's folder
    const char* arquivo;
  } casos[] = {
      {"copia", "copia/backup.quv"},
      {"copia/mensal.quv", "copia/mensal.quv"},
  };
  for (const Caso& caso : casos) {
    Backup b;
    EXPECT_FALSE(b.caminho->isReadOnly());
    const fs::path pasta = b.base.pasta() / "copia";
    fs::create_directories(pasta);
    b.GeraEm((b.base.pasta() / caso.digitado).string());
    const fs::path arquivo = b.base.pasta() / caso.arquivo;
    const QString texto = QString::fromStdString(arquivo.string());
    EXPECT_EQ(b.caminho->text(), texto);
    ASSERT_EQ(b.respondedor.caixas.size(), 1u) << caso.digitado;
    EXPECT_EQ(b.respondedor.caixas[0].titulo, QString::fromUtf8("Informação"));
    EXPECT_TRUE(b.respondedor.caixas[0].texto.endsWith(
        QString::fromUtf8("Arquivo gravado em:\n") + texto))
        << b.respondedor.caixas[0].texto.toStdString();
    EXPECT_EQ(b.janela.Resultado(), quv::ResultadoCopia::Concluida);
    EXPECT_TRUE(fs::exists(arquivo)) << caso.digitado;
    auto* barra = b.janela.findChild<QProgressBar*>("Gauge1");
    EXPECT_EQ(barra->value(), barra->maximum());
  }
}

// A typed path the folder button could not have given is refused before
// anything is closed: the window stays, with the focus on the path.
TEST(CopiaSeguranca, DestinoDigitadoInvalidoFicaNaJanela) {
  Backup b;
  const std::string banco = quv::ArquivoBancoDe(b.base.dados());
  struct Caso {
    std::string digitado;
    const char* inicioDaMensagem;
  } casos[] = {
      {"backup.quv", "Caminho inválido."},
      {(b.base.pasta() / "falta" / "backup.quv").string(), "Caminho inválido."},
      {banco, "O destino é um arquivo do próprio QUV"},
  };
  for (const Caso& caso : casos) {
    b.respondedor.caixas.clear();
    b.GeraEm(caso.digitado);
    ASSERT_EQ(b.respondedor.caixas.size(), 1u) << caso.digitado;
    EXPECT_EQ(b.respondedor.caixas[0].titulo, "Erro");
    EXPECT_TRUE(b.respondedor.caixas[0].texto.startsWith(
        QString::fromUtf8(caso.inicioDaMensagem)))
        << b.respondedor.caixas[0].texto.toStdString();
    EXPECT_TRUE(b.janela.isVisible());
    EXPECT_EQ(b.janela.Resultado(), quv::ResultadoCopia::Interrompida);
    janelas::Ativa(b.janela);  // as the system does when the box closes
    EXPECT_EQ(janelas::Foco(), "edPathBkp") << caso.digitado;
  }
  EXPECT_TRUE(b.base.dados().Conectada());
}

// An archive typed over is replaced only after the question.
TEST(CopiaSeguranca, ArquivoDigitadoExistentePerguntaAntes) {
  Backup b;
  const fs::path arquivo = b.base.pasta() / "backup.quv";
  { std::ofstream(arquivo) << "antigo"; }
  b.respondedor.respostas = {QMessageBox::No};
  b.GeraEm(arquivo.string());
  ASSERT_EQ(b.respondedor.caixas.size(), 1u);
  EXPECT_EQ(b.respondedor.caixas[0].titulo, QString::fromUtf8("Confirmação"));
  EXPECT_EQ(fs::file_size(arquivo), 6u);
  EXPECT_TRUE(b.janela.isVisible());
}

// The folder button fills the field with "backup.quv" in the chosen folder.
TEST(CopiaSeguranca, BotaoDaPastaPreencheODestino) {
  Backup b;
  EXPECT_NE(b.janela.findChild<QFrame*>("pnlBackUp"), nullptr);
  EXPECT_EQ(b.janela.findChild<QFrame*>("pnlRestaura"), nullptr);
  fs::path destino = b.base.pasta() / "copia";
  fs::create_directories(destino);
  EscolhePasta(b.respondedor, destino);
  QTest::mouseClick(b.janela.findChild<QToolButton*>("btbnDirDestino"),
                    Qt::LeftButton);
  EXPECT_EQ(b.caminho->text(),
            QString::fromStdString((destino / "backup.quv").string()));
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
