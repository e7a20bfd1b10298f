/*
 * GUI tests that drive the establishment register window with simulated keys and clicks over a
 * fresh database for competência 201002, then check focus, button states, message boxes and table
 * rows. The fixture builds the window with a lookup from the loaded parameters and an F8 picker
 * that opens TQuvConEstab. The respondedor member answers modal boxes, with respostas for message
 * boxes and outras for other dialogs, and records each box shown in caixas. Because members are
 * destroyed in reverse order, the window goes before the respondedor and the database base.
 */
#include "registers/gui/TQuvCadEstab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "registers/gui/TQuvConEstab.h"
#include "registers/gui/interacao_janelas.h"

// The establishment register driven from the keyboard in 02/2010, over a
// new database.

namespace {

// The register accepts this CNPJ and lists it as "11.222.333/0001-81".
const char kCNPJ[] = "11222333000181";

class TelaCadEstab : public ::testing::Test {
 protected:
  TelaCadEstab() {
    parametros = quv::CarregaParametros(base.dados().banco());
    // The F8 picker lists the 201002 establishments of the given type. It returns false and leaves
    // identificador untouched unless the dialog is accepted.
    auto escolhe = [this](const std::string& tipo, std::string& identificador,
                          QWidget* pai) {
      quv::ModeloConEstab lista(base.dados().banco(), 201002, tipo);
      TQuvConEstab consulta(lista, pai);
      if (consulta.exec() != QDialog::Accepted) return false;
      identificador = consulta.Escolhido();
      return true;
    };
    janela = std::make_unique<TQuvCadEstab>(
        base.dados(), 201002, ConsultaNasTabelas(base.dados(), parametros),
        escolhe);
    // The window is shown and activated so that focus and key events reach its widgets.
    janela->show();
    janelas::Ativa(*janela);
  }

  QLineEdit* Campo(const char* nome) {
    return janelas::Filho<QLineEdit>(*janela, nome);
  }
  QPushButton* Botao(const char* nome) {
    return janelas::Filho<QPushButton>(*janela, nome);
  }

  void Digita(const char* nome, const char* texto) {
    digitacao::Substitui(Campo(nome), texto);
  }

  // Activation is restored before each key because a modal box handled by the respondedor can take
  // it; keys go to the focused widget, so tests follow the real tab order.
  void Tecla(Qt::Key tecla) {
    QApplication::setActiveWindow(janela.get());
    QTest::keyClick(janela->focusWidget(), tecla);
  }

  // Types the identifier and each field up to the CNAE (or up to the one
  // named `ate`, which is left with the focus), leaving each by Tab.
  void PreencheNovo(const std::string& ate = "") {
    Digita("medidentificador", kCNPJ);
    Tecla(Qt::Key_Tab);
    const std::pair<const char*, const char*> valores[] = {
        {"edrazaosocial", "Padaria Sol"},
        {"edendereco", "Rua A, 100"},
        {"edbairro", "Centro"},
        {"medcep", "01001000"},
        {"meduf", "SP"},
        {"medDDD", "11"},
        {"medtelefone", "33334444"},
        {"edemail", ""},
        {"dbeCNAE", "4711302"}};
    // Each field is asserted to hold the focus before it is typed, which checks the tab order. An
    // empty text, as for edemail, is left untouched but still tabbed past.
    for (const auto& [nome, texto] : valores) {
      EXPECT_EQ(janelas::Foco(), nome);
      // The const char* is compared by content against the std::string.
      if (nome == ate) return;
      if (*texto) Digita(nome, texto);
      Tecla(Qt::Key_Tab);
    }
  }

  // When the count query yields no value the result is -1.
  std::int64_t Conta(const char* tabela) {
    return base.dados()
        .banco()
        .Escalar(std::string("SELECT COUNT(*) FROM ") + tabela)
        .value_or(-1);
  }

  janelas::BaseJanelas base;
  quv::ParametrosSistema parametros;
  janelas::Respondedor respondedor;
  std::unique_ptr<TQuvCadEstab> janela;
};

TEST_F(TelaCadEstab, InclusaoPeloTeclado) {
  EXPECT_EQ(janelas::Foco(), "medidentificador");
  EXPECT_FALSE(Botao("btnGravar")->isEnabled());
  EXPECT_TRUE(Botao("btnFechar")->isEnabled());
  PreencheNovo();
  // After the CNAE, the focus lands on rdbPorte2, the porte selected at start.
  EXPECT_EQ(janelas::Foco(), "rdbPorte2") << "porte inicial: pequeno porte";
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(janelas::Foco(), "edprimeirodia");
  // Gravar waits for the first-day stock, and Fechar is disabled once a new record is being typed.
  EXPECT_FALSE(Botao("btnGravar")->isEnabled()) << "falta o primeiro dia";
  EXPECT_FALSE(Botao("btnFechar")->isEnabled());
  Digita("edprimeirodia", "7");
  EXPECT_TRUE(Botao("btnGravar")->isEnabled());
  // The streamed front() is evaluated only on failure, so it never runs on an empty list.
  EXPECT_TRUE(respondedor.caixas.empty())
      << respondedor.caixas.front().texto.toStdString();
  // Saving writes the register row and a stock row with ESTOQUEINICIAL 7, then clears the form
  // back to the identifier.
  QTest::mouseClick(Botao("btnGravar"), Qt::LeftButton);
  EXPECT_EQ(Conta("QUVESTABCAD"), 1);
  EXPECT_EQ(
      base.dados().banco().Escalar("SELECT ESTOQUEINICIAL FROM QUVESTABESTQ"),
      7);
  QApplication::setActiveWindow(janela.get());
  EXPECT_EQ(janelas::Foco(), "medidentificador");
  EXPECT_TRUE(Campo("medidentificador")->isEnabled());
  EXPECT_TRUE(Campo("edrazaosocial")->text().isEmpty());
}

// Enter advances like Tab. A refused CEP raises one "Erro" box starting with "036" and keeps the
// focus in medcep.
TEST_F(TelaCadEstab, EnterAvancaECampoRecusadoFicaComOFoco) {
  Digita("medidentificador", kCNPJ);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(janelas::Foco(), "edrazaosocial");
  Digita("edrazaosocial", "Padaria Sol");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(janelas::Foco(), "edendereco");
  Digita("edendereco", "Rua A, 100");
  // Two Tabs pass over the empty edbairro to medcep.
  Tecla(Qt::Key_Tab);
  Tecla(Qt::Key_Tab);
  Digita("medcep", "10000100");
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_TRUE(respondedor.caixas[0].texto.startsWith("036"));
  EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
  QApplication::setActiveWindow(janela.get());
  EXPECT_EQ(janelas::Foco(), "medcep");
}

TEST_F(TelaCadEstab, F8NaUFEscolheOCodigo) {
  PreencheNovo("meduf");
  // For the code dialog, the SP row is selected and btnSelecionar clicked; if dbgConsulta is
  // missing no row is selected.
  respondedor.outras = [](QWidget* modal) {
    auto* grade = modal->findChild<QTableWidget*>("dbgConsulta");
    for (int i = 0; grade && i < grade->rowCount(); ++i)
      if (grade->item(i, 0)->text() == "SP") grade->setCurrentCell(i, 0);
    modal->findChild<QPushButton*>("btnSelecionar")->click();
  };
  EXPECT_TRUE(janelas::Filho<QWidget>(*janela, "spbtnUF")->isEnabled());
  Tecla(Qt::Key_F8);
  EXPECT_EQ(Campo("meduf")->text(), "SP");
}

// A registered establishment, picked with F8 in the identifier, is shown
// read-only; "&Alterar" opens it and "&Excluir" deletes it.
TEST_F(TelaCadEstab, EscolhidoNaConsultaAlteraEExclui) {
  // A first day of 0 saves the establishment with zero stock.
  PreencheNovo();
  Tecla(Qt::Key_Tab);
  Digita("edprimeirodia", "0");
  QTest::mouseClick(Botao("btnGravar"), Qt::LeftButton);
  ASSERT_EQ(Conta("QUVESTABCAD"), 1);

  QApplication::setActiveWindow(janela.get());
  // The consulta must list the one saved establishment, formatted; Return in its grid picks it.
  respondedor.outras = [](QWidget* modal) {
    ASSERT_EQ(modal->objectName(), "TQuvConEstab");
    auto* grade = modal->findChild<QTableWidget*>("dbgEstab");
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), "11.222.333/0001-81");
    QTest::keyClick(grade, Qt::Key_Return);
  };
  Tecla(Qt::Key_F8);
  QApplication::setActiveWindow(janela.get());
  EXPECT_TRUE(respondedor.caixas.empty())
      << respondedor.caixas.front().texto.toStdString();
  // A picked record is read-only, with the razão social back as "PADARIA SOL" though typed as
  // "Padaria Sol". Gravar is disabled and Alterar and Excluir are enabled.
  EXPECT_EQ(Campo("edrazaosocial")->text(), "PADARIA SOL");
  EXPECT_FALSE(Campo("edrazaosocial")->isEnabled());
  EXPECT_TRUE(Botao("btnAlterar")->isEnabled());
  EXPECT_TRUE(Botao("btnExcluir")->isEnabled());
  EXPECT_FALSE(Botao("btnGravar")->isEnabled());
  // The totals field shows, and each lookup button stays disabled while the record is read-only.
  EXPECT_TRUE(janelas::Filho<QWidget>(*janela, "edtotaladm")->isVisible());
  for (const char* botao : {"spbtnConsEstab", "spbtnUF", "spbtnCNAE"})
    EXPECT_FALSE(janelas::Filho<QWidget>(*janela, botao)->isEnabled()) << botao;

  QTest::mouseClick(Botao("btnAlterar"), Qt::LeftButton);
  QApplication::setActiveWindow(janela.get());
  EXPECT_EQ(janelas::Foco(), "edrazaosocial");
  EXPECT_TRUE(Botao("btnGravar")->isEnabled());
  // Yes answers the cancel confirmation; afterwards Cancelar is disabled again.
  respondedor.respostas = {QMessageBox::Yes};
  QTest::mouseClick(Botao("btnCancelar"), Qt::LeftButton);
  EXPECT_FALSE(Botao("btnCancelar")->isEnabled());

  QApplication::setActiveWindow(janela.get());
  // Retyping the identifier and leaving by Tab loads the record again, which enables Excluir.
  Digita("medidentificador", kCNPJ);
  Tecla(Qt::Key_Tab);
  respondedor.respostas = {QMessageBox::Yes};
  QTest::mouseClick(Botao("btnExcluir"), Qt::LeftButton);
  // Excluir asks "Confirma exclusão?" and, on Yes, deletes the register row.
  EXPECT_EQ(respondedor.caixas.back().texto,
            QString::fromUtf8("Confirma exclusão?"));
  EXPECT_EQ(Conta("QUVESTABCAD"), 0);
}

// The pending items open the register on their establishment: a
// registered one is shown, another waits to be included.
TEST_F(TelaCadEstab, VaiParaOEstabelecimentoDaPendencia) {
  PreencheNovo();
  Tecla(Qt::Key_Tab);
  Digita("edprimeirodia", "0");
  QTest::mouseClick(Botao("btnGravar"), Qt::LeftButton);
  ASSERT_EQ(Conta("QUVESTABCAD"), 1);

  // A registered establishment opens read-only with its data.
  janela->VaiPara({"1", "11222333000181", ""});
  EXPECT_EQ(Campo("edrazaosocial")->text(), "PADARIA SOL");
  EXPECT_TRUE(Botao("btnAlterar")->isEnabled());

  // The loaded record is cancelled, with Yes, before moving on. An unregistered identifier then
  // leaves empty, editable fields with the identifier shown formatted.
  respondedor.respostas = {QMessageBox::Yes};
  QTest::mouseClick(Botao("btnCancelar"), Qt::LeftButton);
  janela->VaiPara({"1", "99888777000100", ""});
  EXPECT_EQ(Campo("edrazaosocial")->text(), "");
  EXPECT_TRUE(Campo("edrazaosocial")->isEnabled());
  EXPECT_EQ(Campo("medidentificador")->text(), "99.888.777/0001-00");
}

}  // namespace
