/*
 * Tests the first-day confirmation dialog TMostraRegB by finding its widgets by object name,
 * clicking and typing into them, and checking what it shows and what Confirma returns. Abre builds
 * the dialog and queues the script on a zero-delay timer parented to the dialog, so the script
 * runs once an event loop turns, which here is inside Confirma. If the script leaves the dialog
 * visible, Abre cancels it so that the test does not wait on it. A Respondedor created by a test
 * answers the message boxes raised meanwhile and records them for later checks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "declaration/gui/TMostraRegB.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/campos_qt.h"
#include "gui/digitacao.h"

// The first-day confirmation of the unification driven by its component
// names.

static void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}

namespace {

using janelas::Filho;
using janelas::Respondedor;

// The last two numbers feed the checks below: the total-movements label shows their sum, 2 + 6 =
// 8, and a first day of 3 gives 3 + 2 - 6 below zero, which the dialog refuses.
quv::DadosRegB Estabelecimento(const char* primeiroDia) {
  return {"OBRA MODELO LTDA",
          "RUA DAS FLORES 100",
          "CENTRO",
          "01001000",
          "SP",
          primeiroDia,
          2,
          6};
}

// Opens the dialog, runs `roteiro` once it is shown and active, and answers
// whether it closed with "Confirmar" (then with `numero`). A dialog the
// script left open is cancelled.
bool Abre(const quv::DadosRegB& dados, std::string& numero,
          const std::function<void(TMostraRegB&)>& roteiro) {
  // The dialog lives on this stack frame, so the lambda's references to it and to `roteiro` are
  // valid only while Abre runs; the dialog is the timer's context, so the call is dropped if the
  // dialog is destroyed first.
  TMostraRegB janela(dados);
  QTimer::singleShot(0, &janela, [&janela, &roteiro] {
    QApplication::setActiveWindow(&janela);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
    roteiro(janela);
    // Without this a script that never closes the dialog would leave Confirma waiting, and the
    // test would hang.
    if (janela.isVisible()) janela.reject();
  });
  return janela.Confirma(numero);
}

TEST(JanelaMostraRegB, MostraOEstabelecimentoERecusaPrimeiroDiaNegativo) {
  Respondedor respondedor;
  // Starts as "-" so that an untouched value is told apart from the zero-padded "00004" expected
  // after confirming.
  std::string numero = "-";
  bool ok = Abre(Estabelecimento("3"), numero, [&](TMostraRegB& janela) {
    EXPECT_EQ(janela.windowTitle(),
              QString::fromUtf8(
                  "Unificação - Confirmação de dados do Estabelecimento"));
    EXPECT_EQ(Filho<QLabel>(janela, "lblRazaoSocial")->text(),
              "OBRA MODELO LTDA");
    // The stored CEP "01001000" is shown with its mask.
    EXPECT_EQ(Filho<QLabel>(janela, "lblCep")->text(), "01001-000");
    EXPECT_EQ(Filho<QLabel>(janela, "lblTotalMov")->text(), "8");
    auto* campo = Filho<QLineEdit>(janela, "EdPriDia");
    auto* confirmar = Filho<QPushButton>(janela, "btnConfirmar");
    // With a first day already given, the field starts disabled and Confirmar enabled.
    EXPECT_FALSE(campo->isEnabled());
    EXPECT_TRUE(confirmar->isEnabled());
    EXPECT_EQ(confirmar->toolTip(),
              QString::fromUtf8("Unificar as Movimentações atuais com as "
                                "anterior"));

    confirmar->click();  // 3 + 2 - 6 is below zero
    // The refusal raises exactly one box, answered and recorded by the Respondedor.
    ASSERT_EQ(respondedor.caixas.size(), 1u);
    EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Unificação"));
    EXPECT_EQ(respondedor.caixas[0].icone, QMessageBox::Critical);
    EXPECT_EQ(respondedor.caixas[0].texto,
              QString::fromUtf8("O 1º dia informado incompatível com as "
                                "informações\nde admissão e desligamento."));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(campo->isEnabled());
    // After the refusal the field is enabled, holds the day padded to five digits, and has the
    // focus.
    EXPECT_EQ(campo->text(), "00003");
    // Makes the dialog active again, as the system does when the box over it closes, before the
    // focus widget is read.
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(QApplication::focusWidget(), campo);

    // Ctrl+A then Backspace empties the field; an empty first day disables Confirmar until a digit
    // is typed.
    digitacao::Foca(campo, digitacao::Foco::Clique);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Backspace);
    EXPECT_FALSE(confirmar->isEnabled());
    QTest::keyClicks(campo, "4");
    EXPECT_TRUE(confirmar->isEnabled());
    // Enter in the field confirms: 4 + 2 - 6 = 0 is not below zero, so no second box appears.
    QTest::keyClick(campo, Qt::Key_Return);
  });
  EXPECT_TRUE(ok);
  // The typed "4" comes back padded to five digits.
  EXPECT_EQ(numero, "00004");
  EXPECT_EQ(respondedor.caixas.size(), 1u);
}

// A blank first day waits for "Alterar 1º Dia" and a number.
TEST(JanelaMostraRegB, AlterarPrimeiroDiaHabilitaOCampo) {
  std::string numero;
  // With a blank first day, Confirmar starts disabled and the field stays closed until Alterar is
  // pressed.
  bool ok = Abre(Estabelecimento(""), numero, [](TMostraRegB& janela) {
    auto* campo = Filho<QLineEdit>(janela, "EdPriDia");
    auto* confirmar = Filho<QPushButton>(janela, "btnConfirmar");
    auto* alterar = Filho<QPushButton>(janela, "btnAlterar");
    EXPECT_FALSE(confirmar->isEnabled());
    // Alterar disables itself, enables the field and moves the focus into it.
    alterar->click();
    EXPECT_FALSE(alterar->isEnabled());
    EXPECT_TRUE(campo->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), campo);
    QTest::keyClicks(campo, "12");
    confirmar->click();
  });
  EXPECT_TRUE(ok);
  // The typed "12" comes back padded to five digits.
  EXPECT_EQ(numero, "00012");
}

TEST(JanelaMostraRegB, AbortarOuEscCancelam) {
  // Each script cancels in its own way, through the Abortar button or the Escape key.
  const std::function<void(TMostraRegB&)> roteiros[] = {
      [](TMostraRegB& janela) {
        auto* abortar = Filho<QPushButton>(janela, "btnAbortar");
        EXPECT_EQ(abortar->text(), QString::fromUtf8("Abortar Unificação"));
        EXPECT_EQ(abortar->toolTip(),
                  QString::fromUtf8("Abortar toda a Unificação"));
        abortar->click();
      },
      [](TMostraRegB& janela) { QTest::keyClick(&janela, Qt::Key_Escape); },
  };
  for (const auto& roteiro : roteiros) {
    std::string numero = "inalterado";
    EXPECT_FALSE(Abre(Estabelecimento("10"), numero, roteiro));
    // Cancelling leaves `numero` as it was.
    EXPECT_EQ(numero, "inalterado");
  }
}

// The dialog fits the smallest screen the program supports; QUV_CAPTURAS
// names a folder that keeps a picture of it.
TEST(JanelaMostraRegB, CabeEm800x600) {
  quv::DadosRegB dados = Estabelecimento("00012");
  // Forty-character runs of a wide letter as the widest name and address to lay out.
  dados.razaoSocial = std::string(40, 'W');
  dados.endereco = std::string(40, 'W');
  TMostraRegB janela(dados);
  janela.show();
  EXPECT_LE(janela.frameGeometry().width(), 800);
  EXPECT_LE(janela.frameGeometry().height(), 600);
  QString pasta = qEnvironmentVariable("QUV_CAPTURAS");
  // A picture is saved only when the environment variable names a folder.
  if (!pasta.isEmpty()) janela.grab().save(pasta + "/mostra_reg_b.png");
}

}  // namespace
