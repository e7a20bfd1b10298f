/*
 * Opens TDadosRegA over a built CEI declarant and reads back the block it returns. The fixture's
 * Abre queues a script on a zero timer, so the script runs inside ConfirmaDeclarante once the
 * dialog is up. A Respondedor answers and records message boxes, so tests count them and check
 * their code prefixes. The UF lookup goes to an InteracaoConsulta, which answers without a window.
 * The focus is read after janelas::Ativa because a box leaves the dialog inactive, and the last
 * test only shows the dialog to measure it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "base/literal_cp1252.h"
#include "declaration/gui/TDadosRegA.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/campos_qt.h"
#include "gui/interacao_qt.h"

using quv::operator""_cp;

// The declarant dialog of the unification driven by its component names.

static void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}

namespace {

using janelas::Ativa;
using janelas::BaseJanelas;
using janelas::DadosCompartilhados;
using janelas::Filho;
using janelas::Foco;
using janelas::Respondedor;

// Answers the UF lookup with "RJ" and counts how often it opened.
class InteracaoConsulta : public InteracaoQt {
 public:
  // Opens no lookup window. It records the title it was asked for, writes "RJ" into `codigo` and
  // returns true.
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                               std::string& codigo) override {
    titulos.push_back(consulta.titulo);
    codigo = "RJ";
    return true;
  }
  std::vector<std::string> titulos;
};

// A CEI declarant (type "2"). Its identifier "00123456789010" shows in the mask as 12345.67890-10,
// with the two leading zeros dropped.
quv::BlocoDeclarante DeclaranteCEI() {
  quv::BlocoDeclarante bloco;
  bloco.tipo = "2";
  bloco.identificador = "00123456789010";
  bloco.razaoSocial = "OBRA MODELO LTDA";
  bloco.endereco = "RUA DAS FLORES 100";
  bloco.contato = {
      "MARIA DE SOUZA",       "01001000",   "SP", "0011", "32223333", "",
      "maria@empresa.com.br", "98765432100"};
  return bloco;
}

class JanelaDadosRegA : public ::testing::Test {
 protected:
  // Opens the dialog over `bloco`, runs `roteiro` once it is shown and
  // active, and answers OK or Cancel with `bloco` as returned. A dialog the
  // script left open is cancelled.
  bool Abre(quv::BlocoDeclarante& bloco,
            const std::function<void(TDadosRegA&)>& roteiro) {
    // `bloco` both fills the dialog and receives, through ConfirmaDeclarante, the fields as they
    // were left.
    TDadosRegA janela("Confirma Dados do Registro \"A\"", "Confira.", bloco,
                      DadosCompartilhados().referencias(), interacao);
    // A zero timer fires only once an event loop runs, here the loop inside ConfirmaDeclarante.
    // With `janela` as its context, the timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &janela, [&janela, &roteiro] {
      Ativa(janela);
      roteiro(janela);
      // Without this reject, a script that leaves the dialog open would keep ConfirmaDeclarante
      // waiting.
      if (janela.isVisible()) janela.reject();
    });
    return janela.ConfirmaDeclarante(bloco);
  }

  // Constructed before the dialog, so its polling timer already runs when boxes appear inside the
  // modal loop.
  Respondedor respondedor;
  InteracaoConsulta interacao;
};

TEST_F(JanelaDadosRegA, MostraCEIEConfirmaComOuSemAlterar) {
  // Confirms once untouched and once after BtnAltera. The block's values come back the same both
  // times, and only `alterado` follows the press.
  for (bool alterar : {false, true}) {
    quv::BlocoDeclarante bloco = DeclaranteCEI();
    bool ok = Abre(bloco, [alterar](TDadosRegA& janela) {
      EXPECT_EQ(janela.windowTitle(), "Confirma Dados do Registro \"A\"");
      EXPECT_TRUE(Filho<QRadioButton>(janela, "rdbCEI")->isChecked());
      EXPECT_EQ(Filho<QLineEdit>(janela, "medidentificador")->displayText(),
                "12345.67890-10");
      EXPECT_TRUE(Filho<QLineEdit>(janela, "medCPF")->isVisible());
      auto* grupo = Filho<QGroupBox>(janela, "grpbDadosAplicativo");
      EXPECT_FALSE(grupo->isEnabled());
      if (alterar) {
        auto* altera = Filho<QPushButton>(janela, "BtnAltera");
        altera->click();
        EXPECT_TRUE(grupo->isEnabled());
        EXPECT_FALSE(altera->isEnabled());
        // BtnAltera enables the group and puts the focus on the checked type button, here CEI.
        EXPECT_EQ(Foco(), "rdbCEI");
      }
      Filho<QPushButton>(janela, "BtnConfirma")->click();
    });
    EXPECT_TRUE(ok) << alterar;
    EXPECT_EQ(bloco.alterado, alterar);
    EXPECT_EQ(bloco.tipo, "2");
    EXPECT_EQ(bloco.identificador, "00123456789010");
    EXPECT_EQ(bloco.razaoSocial, "OBRA MODELO LTDA");
    EXPECT_EQ(bloco.contato.cpf, "98765432100");
    EXPECT_EQ(bloco.contato.uf, "SP");
  }
  EXPECT_TRUE(respondedor.caixas.empty());
}

// Type buttons give the identifier their mask and clear it; Tab forward
// checks the field left, Shift+Tab does not; Enter moves on.
TEST_F(JanelaDadosRegA, DigitaComTiposEConfereAoAvancar) {
  quv::BlocoDeclarante bloco = DeclaranteCEI();
  bool ok = Abre(bloco, [this](TDadosRegA& janela) {
    Filho<QPushButton>(janela, "BtnAltera")->click();
    auto* cgc = Filho<QRadioButton>(janela, "rdbCGC");
    auto* identificador = Filho<QLineEdit>(janela, "medidentificador");
    auto* razao = Filho<QLineEdit>(janela, "edrazaosocial");
    QTest::mouseClick(cgc, Qt::LeftButton);
    EXPECT_TRUE(cgc->isChecked());
    // Choosing CGC empties the identifier and gives it the CNPJ mask, shown as blanks.
    EXPECT_EQ(identificador->displayText(), "__.___.___/____-__");
    EXPECT_EQ(Foco(), "rdbCGC");
    QTest::keyClick(cgc, Qt::Key_Return);  // past the unchecked type
    EXPECT_EQ(Foco(), "medidentificador");
    // The 14 digits fill the mask. Leaving with Tab checks them, a box with code 024 refuses them,
    // and the focus comes back to the field.
    QTest::keyClicks(identificador, "11222333000182");
    QTest::keyClick(identificador, Qt::Key_Tab);
    ASSERT_EQ(respondedor.caixas.size(), 1u);
    EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
    EXPECT_TRUE(respondedor.caixas[0].texto.startsWith("024"));
    Ativa(janela);
    EXPECT_EQ(Foco(), "medidentificador");

    // Backspace drops the final 2 and the typed 1 makes 11222333000181, which passes: Return moves
    // on without a box.
    QTest::keyClick(identificador, Qt::Key_Backspace);
    QTest::keyClicks(identificador, "1");
    QTest::keyClick(identificador, Qt::Key_Return);
    EXPECT_EQ(Foco(), "edrazaosocial");
    razao->clear();
    QTest::keyClicks(razao, "empresa");
    // Letters typed in lower case are stored in upper case.
    EXPECT_EQ(razao->text(), "EMPRESA");
    QTest::keyClick(razao, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), "medidentificador");
    // Shift+Tab moved back without checking the name, so there is still only one box.
    EXPECT_EQ(respondedor.caixas.size(), 1u);
    razao->setFocus();
    QTest::keyClick(razao, Qt::Key_Tab);  // a reserved word as the name
    ASSERT_EQ(respondedor.caixas.size(), 2u);
    EXPECT_TRUE(respondedor.caixas[1].texto.startsWith("152"));
    Ativa(janela);
    EXPECT_EQ(Foco(), "edrazaosocial");
    // Appended to "EMPRESA", this gives "EMPRESA MODELO", which passes Tab without a box.
    QTest::keyClicks(razao, " MODELO");
    QTest::keyClick(razao, Qt::Key_Tab);
    EXPECT_EQ(Foco(), "edendereco");
    Filho<QPushButton>(janela, "BtnConfirma")->click();
  });
  ASSERT_TRUE(ok);
  // Type "1" is what the CGC button stores.
  EXPECT_EQ(bloco.tipo, "1");
  EXPECT_EQ(bloco.identificador, "11222333000181");
  EXPECT_EQ(bloco.razaoSocial, "EMPRESA MODELO");
  EXPECT_EQ(respondedor.caixas.size(), 2u);
}

// A refused declarant field keeps the dialog open and enables the fields
// (setting the mark); a refused contact field closes it with Cancel.
TEST_F(JanelaDadosRegA, ConfirmarRecusadoFicaAbertoOuCancela) {
  quv::BlocoDeclarante bloco = DeclaranteCEI();
  // A CNPJ declarant that the first confirm refuses with code 144, before anything is edited.
  bloco.tipo = "1";
  bloco.identificador = "00000000000191";
  bool ok = Abre(bloco, [](TDadosRegA& janela) {
    auto* confirma = Filho<QPushButton>(janela, "BtnConfirma");
    confirma->click();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(Filho<QGroupBox>(janela, "grpbDadosAplicativo")->isEnabled());
    EXPECT_FALSE(Filho<QPushButton>(janela, "BtnAltera")->isEnabled());
    Ativa(janela);
    // After the refusal, the focus lands on the razão social field.
    EXPECT_EQ(Foco(), "edrazaosocial");
    DefineValor(Filho<QLineEdit>(janela, "edrazaosocial"),
                "BANCO DO BRASIL SA");
    // An empty e-mail is the contact field that fails: the second confirm closes the dialog as
    // Cancel with a critical box of code 225.
    DefineValor(Filho<QLineEdit>(janela, "EdE_mail"), "");
    confirma->click();
  });
  // Even on Cancel the block holds the edited name and the mark, so the caller sees what was
  // typed.
  EXPECT_FALSE(ok);
  EXPECT_TRUE(bloco.alterado);
  EXPECT_EQ(bloco.identificador, "00000000000191");
  EXPECT_EQ(bloco.razaoSocial, "BANCO DO BRASIL SA");
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_TRUE(respondedor.caixas[0].texto.startsWith("144"));
  EXPECT_TRUE(respondedor.caixas[1].texto.startsWith("225"));
  EXPECT_EQ(respondedor.caixas[1].icone, QMessageBox::Critical);
}

// F8 in the UF opens nothing here; the lookup button does.
TEST_F(JanelaDadosRegA, ConsultaUFSoPeloBotao) {
  quv::BlocoDeclarante bloco = DeclaranteCEI();
  Abre(bloco, [this](TDadosRegA& janela) {
    Filho<QPushButton>(janela, "BtnAltera")->click();
    auto* uf = Filho<QLineEdit>(janela, "medUF");
    auto* botao = Filho<QToolButton>(janela, "spbtnUF");
    uf->setFocus();
    EXPECT_TRUE(botao->isEnabled());
    // F8 in medUF reaches no lookup, so `titulos` stays empty.
    QTest::keyClick(uf, Qt::Key_F8);
    EXPECT_TRUE(interacao.titulos.empty());
    // The button calls ConsultaCodigoDescricao; its "RJ" fills medUF and, once the dialog closes,
    // bloco.contato.uf.
    botao->click();
    EXPECT_EQ(interacao.titulos, std::vector<std::string>{"Consulta UF"});
    EXPECT_EQ(ValorCampo(uf), "RJ");
  });
  EXPECT_EQ(bloco.contato.uf, "RJ");
}

// The dialog fits the smallest screen the program supports; QUV_CAPTURAS
// names a folder that keeps a picture of it.
TEST_F(JanelaDadosRegA, CabeEm800x600) {
  TDadosRegA janela("Confirma Dados do Registro \"A\"",
                    "Os registros \"A\" dos arquivos unificados serão "_cp
                    "ignorados.",
                    DeclaranteCEI(), DadosCompartilhados().referencias(),
                    interacao);
  janela.show();
  // frameGeometry includes the window frame, so the title bar and borders count toward the 800 by
  // 600 limit.
  EXPECT_LE(janela.frameGeometry().width(), 800);
  EXPECT_LE(janela.frameGeometry().height(), 600);
  QString pasta = qEnvironmentVariable("QUV_CAPTURAS");
  if (!pasta.isEmpty()) janela.grab().save(pasta + "/dados_reg_a.png");
}

}  // namespace
