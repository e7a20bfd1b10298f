/*
 * Tests of the extract printing window and of the toolbar command that opens it. The fixture loads
 * an extract of an authorised party and two establishments (a CNPJ and a CEI) into a temporary
 * base, then shows and activates a TArqExtrato over that base. The tests drive it through real
 * mouse and key events and read labels and button states by object name. The last test starts from
 * the main screen: it picks a ciphered zip in the open dialog, then reads it with the right key
 * and, in a second run, with a wrong one.
 */
#include "extrato/gui/TArqExtrato.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "app/TTelaApresentacao.h"
#include "app/gui/janela_principal_teste.h"
#include "extrato/extrato_carga.h"
#include "extrato/extrato_cifra.h"
#include "extrato/extrato_escrita.h"
#include "gui/digitacao.h"
#include "params/configuracao.h"

namespace {

using quv::teste::Respostas;

// The two leading zeros are dropped when shown, so this identifier appears as 12345.67890-12.
const std::string kCEI = "00123456789012";

// Only type, identifier and name are set, always in the long layout; type "1" lists as CNPJ and
// "2" as CEI.
std::string LinhaN(const std::string& tipo, const std::string& id,
                   const std::string& razao) {
  return quv::LinhaExtrato(
      'N', quv::CamposEstabExtrato(true),
      {{"TIPO", tipo}, {"IDENTIFICADOR", id}, {"RAZAO", razao}});
}

// EXPECT rather than ASSERT, so a missing child is reported with its name and the test goes on,
// with nullptr returned.
template <typename T>
T* Filho(QWidget& janela, const char* nome) {
  T* filho = janela.findChild<T*>(nome);
  EXPECT_NE(filho, nullptr) << nome;
  return filho;
}

// The window over an extract of two establishments, a CNPJ and a CEI.
class JanelaExtrato : public ::testing::Test {
 protected:
  JanelaExtrato() {
    std::string autor = quv::LinhaExtrato('M', quv::CamposAutorExtrato(),
                                          {{"TPARQ", "1"},
                                           {"TPIDENT", "1"},
                                           {"IDENTIFICADOR", "11222333000181"},
                                           {"RAZAO", "AUTORIZADA LTDA"},
                                           {"CPT", "032009"}});
    std::string texto =
        quv::FechaTextoExtrato({autor, LinhaN("1", "11222333000181", "MATRIZ"),
                                LinhaN("2", kCEI, "OBRA")});
    // An empty string from CarregaTabelasExtrato means the load succeeded.
    EXPECT_EQ(quv::CarregaTabelasExtrato(base.dados->banco(),
                                         quv::LinhasExtrato(texto)),
              "");
    janela = std::make_unique<TArqExtrato>(base.dados->banco());
    janela->show();
    // The window must be active for the simulated clicks and key presses below to reach its
    // widgets.
    QApplication::setActiveWindow(janela.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela.get()));
  }

  QString Texto(const char* painel) {
    return Filho<QLabel>(*janela, painel)->text();
  }
  bool Habilitado(const char* botao) {
    return Filho<QPushButton>(*janela, botao)->isEnabled();
  }

  // `base` is declared before `janela`, so the window is destroyed first, while the database it
  // was given is still open.
  quv::teste::BaseTemporaria base;
  std::unique_ptr<TArqExtrato> janela;
};

TEST_F(JanelaExtrato, MostraEMarcaPelaCaixaDoItem) {
  EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Impressão do Extrato"));
  EXPECT_EQ(Texto("Pan_Autor"), "CNPJ - 11.222.333/0001-81 - AUTORIZADA LTDA");
  // The "Listados" and first "Selecionados" texts have no space before the colon, while the texts
  // after a mark change do.
  EXPECT_EQ(Texto("Pan_List"), "Listados: 2");
  EXPECT_EQ(Texto("Pan_Sel"), "Selecionados: 0");
  EXPECT_TRUE(Habilitado("BtnMarcar"));
  EXPECT_FALSE(Habilitado("BtnVisualizar"));
  EXPECT_FALSE(Habilitado("BtnImprimir"));
  EXPECT_FALSE(Habilitado("BtnDesmarcar"));
  EXPECT_FALSE(Filho<QLineEdit>(*janela, "id_estab")->isEnabled());

  auto* lista = Filho<QListWidget>(*janela, "ChkL_Estab");
  ASSERT_EQ(lista->count(), 2);
  // Items follow the extract's order, so the CEI establishment is row 1.
  EXPECT_EQ(lista->item(1)->text(), "CEI - 12345.67890-12 - OBRA");
  // A click on the item's box, at its left edge.
  QRect caixa = lista->visualItemRect(lista->item(1));
  // The checkbox sits at the item's left edge; 10 pixels in lands on it rather than on the text.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    QPoint(caixa.left() + 10, caixa.center().y()));
  EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(Texto("Pan_Sel"), "Selecionados : 1");
  EXPECT_TRUE(Habilitado("BtnVisualizar"));
  EXPECT_TRUE(Habilitado("BtnDesmarcar"));
  // "Marcar" marks every item and then disables itself, since nothing is left to mark.
  QTest::mouseClick(Filho<QPushButton>(*janela, "BtnMarcar"), Qt::LeftButton);
  EXPECT_EQ(Texto("Pan_Sel"), "Selecionados : 2");
  EXPECT_FALSE(Habilitado("BtnMarcar"));
  QTest::mouseClick(Filho<QPushButton>(*janela, "BtnDesmarcar"),
                    Qt::LeftButton);
  EXPECT_EQ(Texto("Pan_Sel"), "Selecionados : 0");
  EXPECT_FALSE(Habilitado("BtnImprimir"));
}

TEST_F(JanelaExtrato, LocalizaOCEIDigitado) {
  QTest::mouseClick(Filho<QRadioButton>(*janela, "Rd_TipoCEI"), Qt::LeftButton);
  auto* campo = Filho<QLineEdit>(*janela, "id_estab");
  ASSERT_TRUE(campo->isEnabled());
  // Clicking near the right end puts the caret after any existing content before typing.
  QTest::mouseClick(campo, Qt::LeftButton, {},
                    QPoint(campo->width() - 3, campo->height() / 2));
  // Eleven digits leave the CEI incomplete, so Localizar stays disabled until the twelfth is
  // typed.
  QTest::keyClicks(campo, "12345678901");
  EXPECT_FALSE(Habilitado("BtnLocalizar"));
  QTest::keyClicks(campo, "2");
  ASSERT_TRUE(Habilitado("BtnLocalizar"));
  QTest::mouseClick(Filho<QPushButton>(*janela, "BtnLocalizar"),
                    Qt::LeftButton);
  auto* lista = Filho<QListWidget>(*janela, "ChkL_Estab");
  // Localizing moves the current row to the match but does not check it.
  EXPECT_EQ(lista->currentRow(), 1);
  EXPECT_EQ(lista->item(1)->checkState(), Qt::Unchecked);

  // A CNPJ that is not in the extract.
  QTest::mouseClick(Filho<QRadioButton>(*janela, "Rd_TipoCNPJ"),
                    Qt::LeftButton);
  QTest::mouseClick(campo, Qt::LeftButton, {},
                    QPoint(campo->width() - 3, campo->height() / 2));
  QTest::keyClicks(campo, "99888777000166");
  // Respostas answers the next modal dialogs in order and records their texts in `vistos`; here
  // the single answer accepts the not-found message.
  Respostas respostas({quv::teste::Aceita()});
  QTest::mouseClick(Filho<QPushButton>(*janela, "BtnLocalizar"),
                    Qt::LeftButton);
  ASSERT_EQ(respostas.vistos.size(), 1);
  // The message is matched by its ending, so any prefix before it does not break the test.
  EXPECT_TRUE(respostas.vistos[0].endsWith(
      QString::fromUtf8("O Estabelecimento informado não existe na lista")))
      << respostas.vistos[0].toStdString();
}

// The speed button: the archive chosen in the open dialog is taken in with
// the settings' key and the window lists its establishments; a wrong key
// ends with the decipher message.
TEST(ComandoExtrato, ArquivoEscolhidoAbreAJanela) {
  quv::teste::BaseTemporaria base;
  const std::string zip = base.pasta.filePath("Retorno.zip").toStdString();
  // The same key seals the archive and goes into the settings for the first run.
  const quv::ChaveExtrato chave{"000000", 1, 2};  // a fake key
  const std::string selado = quv::CifraExtrato(
      quv::FechaTextoExtrato(
          {quv::LinhaExtrato('M', quv::CamposAutorExtrato(),
                             {{"TPARQ", "1"},
                              {"TPIDENT", "1"},
                              {"IDENTIFICADOR", "11222333000181"}}),
           LinhaN("1", "11222333000181", "MATRIZ")}),
      chave);
  int codigo = 0;
  zip_t* arquivo = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
  ASSERT_NE(arquivo, nullptr);
  // The ciphered extract is stored uncompressed-source in the zip as its only member.
  zip_file_add(arquivo, "Retorno.QuvCr",
               zip_source_buffer(arquivo, selado.data(), selado.size(), 0), 0);
  ASSERT_EQ(zip_close(arquivo), 0);

  quv::Configuracao configuracao;
  configuracao.chaveExtrato = chave;
  TTelaApresentacao janela(*base.dados, configuracao);
  // Answers the open dialog by choosing the zip written above.
  auto escolhe = [zip](QWidget* modal) {
    digitacao::EscolheArquivo(static_cast<QFileDialog*>(modal),
                              QString::fromStdString(zip));
  };
  QStringList listados;
  // Records the window's listed count and closes it so that the button's click can return.
  auto confere = [&listados](QWidget* modal) {
    listados << modal->findChild<QLabel*>("Pan_List")->text();
    modal->close();
  };
  {
    Respostas respostas({escolhe, confere});
    janela.findChild<QToolButton*>("spbtnImpExtrato")->click();
    // The open dialog comes first, then the extract window, whose object name is ArqExtrato.
    EXPECT_EQ(respostas.vistos, QStringList({"OpenDialog1", "ArqExtrato"}));
    EXPECT_EQ(listados, QStringList({"Listados: 1"}));
  }
  // The second run is expected to fail with the decipher message, so the key in effect is this
  // changed one, which differs from the sealing key only in its last part.
  configuracao.chaveExtrato = quv::ChaveExtrato{"000000", 1, 3};
  Respostas respostas({escolhe, quv::teste::Aceita()});
  janela.findChild<QToolButton*>("spbtnImpExtrato")->click();
  // Two dialogs: the open dialog and the error message.
  ASSERT_EQ(respostas.vistos.size(), 2);
  EXPECT_EQ(respostas.vistos[1],
            QString::fromUtf8("Erro: Erro na decriptografia do arquivo para "
                              "impressão do extrato."));
}

}  // namespace
