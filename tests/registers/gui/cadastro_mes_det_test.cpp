/*
 * Tests that drive the movement (TfrmCadMov) and correction (TfrmCadAcerto) windows with keys and
 * clicks, checking focus order, labels, enabled buttons, message boxes and rows written. The
 * fixture fixes today's date, seeds the establishment, and builds one window at a time through
 * Abre. Abre gives each window a lookup callback that records the table asked for and answers with
 * codigoEscolhido. Campo, Rotulo, Tecla and Identifica all work on that window, so Abre must run
 * first. Message boxes shown are read back from respondedor.caixas, and other modal windows can be
 * handled through respondedor.outras.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "base/relogio.h"
#include "data/sequencia.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "gui/navegador_teste.h"
#include "gui/tela_teste.h"
#include "registers/gui/TfrmCadAcerto.h"
#include "registers/gui/TfrmCadMov.h"
#include "registers/gui/padaria_de_marco_teste.h"

// The movement and correction windows driven from the keyboard on
// 10/03/2010, competência 03/2010, over a database whose establishment
// (first-day stock 2) was written straight into its tables.

namespace {

using digitacao::Foco;
using janelas::Filho;

using teste::PISValido;

// Each test gets a fresh fixture, so the date, the seeded database and the window never carry over
// between tests.
class CadastroMesDetJanela : public ::testing::Test {
 protected:
  CadastroMesDetJanela() {
    // Fixing today at 10/03/2010 makes the dates the window fills in and checks the same on every
    // run.
    quv::DefineHoje(quv::Data{10, 3, 2010});
    teste::CadastraPadariaDeMarco(base.dados().banco());
  }
  // Passing std::nullopt lifts the fixed date so it does not reach later tests.
  ~CadastroMesDetJanela() override { quv::DefineHoje(std::nullopt); }

  template <typename Janela>
  void Abre() {
    // Janela must be constructible from these three arguments and convert to TfrmCadMesDet;
    // calling Abre again destroys the previous window when the pointer is reassigned.
    janela = std::make_unique<Janela>(
        base.dados(),
        quv::MesDoCadastro{"201003", "032010", "510,00", "10/03/2010"},
        [this](const quv::ConsultaCodigo& consulta, std::string& codigo,
               QWidget*) {
          // The callback's answer depends on codigoEscolhido: it is written into codigo, and the
          // lookup reports a choice only when it is non-empty. With the default empty string every
          // lookup returns false.
          tabelasConsultadas.push_back(consulta.tabela);
          codigo = codigoEscolhido;
          return !codigo.empty();
        });
    janela->show();
    // Activation is needed because Tecla and DigitaEAvanca send keys to
    // QApplication::focusWidget().
    janelas::Ativa(*janela);
  }

  // Finds a line edit of the open window by its object name.
  QLineEdit* Campo(const char* nome) { return Filho<QLineEdit>(*janela, nome); }

  // A key pressed where the focus is, the window active as after a box.
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QApplication::setActiveWindow(janela.get());
    // The key goes to whatever widget holds the focus at that moment, so tests follow the window's
    // own focus moves rather than naming a field.
    QTest::keyClick(QApplication::focusWidget(), tecla, mod);
  }

  // Types in the field that has the focus, then Enter.
  void DigitaEAvanca(const QString& texto) {
    QTest::keyClicks(QApplication::focusWidget(), texto);
    Tecla(Qt::Key_Return);
  }

  // Types the seeded establishment's CNPJ and leaves the field with Tab. The tests then expect the
  // establishment's labels filled, the focus on the list, and "&Incluir" enabled.
  void Identifica() {
    digitacao::Digita(Campo("medIdentificador"), Foco::Clique,
                      "11222333000181");
    Tecla(Qt::Key_Tab);
  }

  QString Rotulo(const char* nome) {
    return Filho<QLabel>(*janela, nome)->text();
  }

  // Owns the data the windows read, including the database that CadastraPadariaDeMarco writes to.
  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  // Null until Abre runs; declared after base, so it is destroyed before the data it was built on.
  std::unique_ptr<TfrmCadMesDet> janela;
  // Empty unless a test sets it, which makes the lookup callback report no choice.
  std::string codigoEscolhido;
  // Tables named by each lookup the window asked for, in call order.
  std::vector<std::string> tabelasConsultadas;
};

TEST_F(CadastroMesDetJanela, AdmissaoDigitadaDoComecoAoFim) {
  Abre<TfrmCadMov>();
  EXPECT_EQ(janela->windowTitle(),
            QString::fromUtf8("Cadastro de Admissões/Desligamentos"));
  EXPECT_FALSE(Filho<QPushButton>(*janela, "btnIncluir")->isEnabled());
  Identifica();
  EXPECT_EQ(janelas::Foco(), "dbgridDadosFilho");
  EXPECT_EQ(Rotulo("lblRazaoSocial"), "PADARIA BOM PAO");
  EXPECT_EQ(Rotulo("lblPrimeiroDia"), "2");
  EXPECT_TRUE(Filho<QPushButton>(*janela, "btnIncluir")->isEnabled());
  EXPECT_FALSE(Filho<QPushButton>(*janela, "btnAlterar")->isEnabled());

  Tecla(Qt::Key_F5);  // "&Incluir" from the list
  ASSERT_EQ(janelas::Foco(), "medPISPASEP");
  EXPECT_FALSE(Filho<QPushButton>(*janela, "btnFechar")->isEnabled());
  auto* gravar = Filho<QPushButton>(*janela, "btnGravar");
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  EXPECT_EQ(janelas::Foco(), "medCPF");
  // Enter on an empty CPF field moves on without typing.
  Tecla(Qt::Key_Return);
  DigitaEAvanca("Jose da Silva");
  Tecla(Qt::Key_Return);  // CEP left blank
  DigitaEAvanca("10");
  // An admission has no dismissal day: Enter goes on to the sex.
  EXPECT_EQ(janelas::Foco(), "rgSexo1");
  Tecla(Qt::Key_Space);
  Tecla(Qt::Key_Return);
  // Each value is typed into the field that has the focus and followed by Enter. After the fifth
  // value the focus is expected on the admission field.
  for (const char* texto : {"15061980", "411005", "07", "1500", "44"})
    DigitaEAvanca(texto);
  // The admission date of type 10 comes with the month: only the day.
  ASSERT_EQ(janelas::Foco(), "medAdmissao");
  EXPECT_EQ(Campo("medAdmissao")->displayText(), "__/03/2010");
  // The "1500" typed earlier is shown formatted as "1.500,00" once the field is left.
  EXPECT_EQ(Campo("edSalario")->text(), "1.500,00");
  DigitaEAvanca("01");
  // These four values fill the fields after the admission day, ending on the deficiency choice.
  for (const char* texto : {"12345", "A1", "SP", "2"}) DigitaEAvanca(texto);
  EXPECT_EQ(janelas::Foco(), "rgDeficiencia2");
  Tecla(Qt::Key_Space);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(janelas::Foco(), "rgAprendiz2");
  // "&Gravar" stays disabled until the last choice is made; the Space on rgAprendiz2 is what
  // enables it.
  EXPECT_FALSE(gravar->isEnabled());
  Tecla(Qt::Key_Space);
  EXPECT_TRUE(gravar->isEnabled());
  Tecla(Qt::Key_Return);
  EXPECT_EQ(janelas::Foco(), "btnGravar");
  QTest::mouseClick(gravar, Qt::LeftButton);
  // The streamed text is built only when the expectation fails, so front() is read only when a box
  // exists.
  EXPECT_TRUE(respondedor.caixas.empty())
      << respondedor.caixas.front().texto.toStdString();
  // Worked count after saving: one admission, and the last-day stock goes from the seeded
  // first-day 2 to 3.
  EXPECT_EQ(Rotulo("lblAdmissoes"), "1");
  EXPECT_EQ(Rotulo("lblUltimoDia"), "3");
  // After saving, the form is cleared for the next employee, with the focus back on the PIS/PASEP
  // field.
  EXPECT_EQ(janelas::Foco(), "medPISPASEP");
  EXPECT_TRUE(Campo("edNome")->text().isEmpty());
}

// The admission date comes with the month and year when the field is
// entered; the day typed lands in its place however the field was reached.
TEST_F(CadastroMesDetJanela, DiaDaAdmissaoPreenchidaChegaAoCampo) {
  // Each pass calls Abre again, so every way of entering the field starts from a new window.
  for (Foco foco : {Foco::Tab, Foco::Clique, Foco::Enter}) {
    Abre<TfrmCadMov>();
    Identifica();
    Tecla(Qt::Key_F5);
    DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
    digitacao::Digita(Campo("medTipoMov"), Foco::Clique, "10");
    digitacao::Digita(Campo("medHoras"), Foco::Clique, "44");
    digitacao::Digita(Campo("medAdmissao"), foco, "01");
    // Printing int(foco) tells which way of reaching the field failed.
    EXPECT_EQ(Campo("medAdmissao")->displayText(), "01/03/2010") << int(foco);
    EXPECT_TRUE(respondedor.caixas.empty()) << int(foco);
  }
}

// F1 opens the register's own page, from the list or from a field.
TEST_F(CadastroMesDetJanela, F1AbreAAjudaDoCadastro) {
  // Records the help pages the windows open, in order.
  NavegadorTeste navegador;
  Abre<TfrmCadMov>();
  Identifica();
  Tecla(Qt::Key_F1);
  // F5 switches to an inclusion, so the second F1 comes from the medPISPASEP field, not the list.
  Tecla(Qt::Key_F5);
  ASSERT_EQ(janelas::Foco(), "medPISPASEP");
  Tecla(Qt::Key_F1);
  // The correction window replaces the movement window; its F1 must give its own page.
  Abre<TfrmCadAcerto>();
  Identifica();
  Tecla(Qt::Key_F1);
  EXPECT_EQ(
      navegador.paginas,
      (QStringList{"movimentos.html", "movimentos.html", "acertos.html"}));
}

TEST_F(CadastroMesDetJanela, F8NoTipoLevaAoDiaDoDesligamento) {
  Abre<TfrmCadMov>();
  Identifica();
  QTest::mouseClick(Filho<QPushButton>(*janela, "btnIncluir"), Qt::LeftButton);
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  // Set before F8 so the lookup callback answers with type 31.
  codigoEscolhido = "31";
  digitacao::Foca(Campo("medTipoMov"), Foco::Clique);
  ASSERT_EQ(janelas::Foco(), "medTipoMov");
  Tecla(Qt::Key_F8);
  // Exactly one lookup was made, on the movement-type table.
  ASSERT_EQ(tabelasConsultadas, std::vector<std::string>{"TABTIPOMOV"});
  EXPECT_EQ(Campo("medTipoMov")->text(), "31");
  EXPECT_EQ(Filho<QLabel>(*janela, "lblmedTipoMov")->text(),
            "DISPENSA SEM JUSTA CAUSA");
  // Type 31 has a dismissal day, so the focus goes to it, unlike type 10 in the admission test.
  EXPECT_EQ(janelas::Foco(), "medDiaDesl");
}

// The dismissal day is checked by its own rule when it is left, with the
// rule's numbered messages, whether the user leaves it by Tab or by Enter.
TEST_F(CadastroMesDetJanela, DiaDoDesligamentoConferidoAoSair) {
  Abre<TfrmCadMov>();
  Identifica();
  QTest::mouseClick(Filho<QPushButton>(*janela, "btnIncluir"), Qt::LeftButton);
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  digitacao::Digita(Campo("medTipoMov"), Foco::Clique, "31");
  Tecla(Qt::Key_Return);
  const struct {
    const char* dia;
    Qt::Key saida;
    const char* numero;
  } casos[] = {{"00", Qt::Key_Tab, "105"}, {"32", Qt::Key_Return, "106"}};
  for (const auto& caso : casos) {
    // On the second pass this also checks that the refused day kept the focus.
    ASSERT_EQ(janelas::Foco(), "medDiaDesl") << caso.dia;
    // Cleared so that each case counts only its own box.
    respondedor.caixas.clear();
    digitacao::Substitui(Campo("medDiaDesl"), caso.dia);
    Tecla(caso.saida);
    ASSERT_EQ(respondedor.caixas.size(), 1u) << caso.dia;
    EXPECT_TRUE(respondedor.caixas[0].texto.startsWith(caso.numero))
        << respondedor.caixas[0].texto.toStdString();
    // Reactivated after the box so the next case's key and focus check reach the window.
    janelas::Ativa(*janela);
  }
}

// A correction's dismissal day must exist in the correction's month.
TEST_F(CadastroMesDetJanela, DiaDoAcertoForaDoMesRecusadoAoSair) {
  Abre<TfrmCadAcerto>();
  Identifica();
  Tecla(Qt::Key_F5);
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  // February 2010 has 28 days, so the day 30 typed below does not exist in the correction's month.
  digitacao::Digita(Campo("medCompetencia"), Foco::Clique, "022010");
  digitacao::Digita(Campo("medTipoMov"), Foco::Clique, "31");
  Tecla(Qt::Key_Return);
  ASSERT_EQ(janelas::Foco(), "medDiaDesl");
  digitacao::Substitui(Campo("medDiaDesl"), "30");
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_TRUE(respondedor.caixas[0].texto.startsWith("145"))
      << respondedor.caixas[0].texto.toStdString();
}

// "&Gravar" clicked from a refused day shows the day's message once and
// writes nothing.
TEST_F(CadastroMesDetJanela, DiaRecusadoAoClicarEmGravarNaoGrava) {
  Abre<TfrmCadMov>();
  Identifica();
  QTest::mouseClick(Filho<QPushButton>(*janela, "btnIncluir"), Qt::LeftButton);
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  Tecla(Qt::Key_Return);
  DigitaEAvanca("Jose da Silva");
  Tecla(Qt::Key_Return);
  // Type 31 is followed by its dismissal day, here 05, before the sex choice.
  for (const char* texto : {"31", "05"}) DigitaEAvanca(texto);
  Tecla(Qt::Key_Space);
  Tecla(Qt::Key_Return);
  // By position, as in the admission test, the sixth value falls in the admission field; here it
  // is typed in full.
  for (const char* texto : {"15061980", "411005", "07", "1500", "44",
                            "01022008", "12345", "A1", "SP", "2"})
    DigitaEAvanca(texto);
  Tecla(Qt::Key_Space);
  Tecla(Qt::Key_Return);
  Tecla(Qt::Key_Space);
  auto* gravar = Filho<QPushButton>(*janela, "btnGravar");
  ASSERT_TRUE(gravar->isEnabled());
  // The valid day is replaced after "&Gravar" is enabled, without leaving the field, so only the
  // check made by "&Gravar" can refuse it.
  digitacao::Substitui(Campo("medDiaDesl"), "00");
  QTest::mouseClick(gravar, Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_TRUE(respondedor.caixas[0].texto.startsWith("105"));
  // Escalar returns an optional that is dereferenced here; a count of 0 shows that no movement row
  // was written.
  EXPECT_EQ(*base.dados().banco().Escalar("SELECT COUNT(*) FROM QUVMOVCAD"), 0);
}

TEST_F(CadastroMesDetJanela, CampoRecusadoGuardaOFoco) {
  Abre<TfrmCadMov>();
  Identifica();
  QTest::mouseClick(Filho<QPushButton>(*janela, "btnIncluir"), Qt::LeftButton);
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  // CBO 999999 is refused on leaving the field with a message starting with 082.
  digitacao::Digita(Campo("medCBO"), Foco::Clique, "999999");
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_TRUE(respondedor.caixas[0].texto.startsWith("082"))
      << respondedor.caixas[0].texto.toStdString();
  janelas::Ativa(*janela);
  EXPECT_EQ(janelas::Foco(), "medCBO");
  // Moving back checks nothing.
  QTest::keyClick(Campo("medCBO"), Qt::Key_Backtab);
  EXPECT_EQ(respondedor.caixas.size(), 1u);
}

// A PIS/PASEP already entered this month opens its lookup; "&Novo
// Registro" brings the employee's data, locked.
TEST_F(CadastroMesDetJanela, NovoRegistroTravaOsDadosDoEmpregado) {
  const std::string pis = PISValido("1204567890");
  // Seeds a movement for the same PIS/PASEP in competência 201003, so typing it in the form finds
  // the earlier entry.
  base.dados().banco().Executa(
      "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
      "IDENTIFICADOR, PISPASEP, NOME, SEXO, DATANASCIMENTO, TIPOMOV, "
      "Cbo2000, RACACOR, CPF, CEP) VALUES (1, 201003, '1', "
      "'11222333000181', ?, 'ANA LIMA', '2', '01021980', '10', '411005', "
      "'8', '11144477735', '01001000')",
      {pis});
  Abre<TfrmCadMov>();
  Identifica();
  QString consulta;
  // The lookup opens as a modal; this handler records its object name and presses "&Novo Registro"
  // in it.
  respondedor.outras = [&](QWidget* modal) {
    consulta = modal->objectName();
    Filho<QPushButton>(*modal, "btnNovoRegistro")->click();
  };
  Tecla(Qt::Key_F5);
  DigitaEAvanca(QString::fromStdString(pis));
  EXPECT_EQ(consulta, "TQuvConPISPASEP");
  EXPECT_EQ(Campo("edNome")->text(), "ANA LIMA");
  EXPECT_TRUE(Campo("edNome")->isReadOnly());
  EXPECT_TRUE(Campo("medCEP")->isReadOnly());
  // Sex '2' in the seeded row is shown as the rgSexo2 choice.
  EXPECT_TRUE(Filho<QRadioButton>(*janela, "rgSexo2")->isChecked());
  EXPECT_FALSE(Campo("medPISPASEP")->isEnabled());
  // The employee's fields are locked and the PIS/PASEP field is disabled, but the movement type
  // can still be edited.
  EXPECT_FALSE(Campo("medTipoMov")->isReadOnly());
}

// Neither the establishment's warnings nor the descriptions of the types
// typed widen the window, which keeps "&Gravar" and "&Cancelar" in sight.
TEST_F(CadastroMesDetJanela, TiposDigitadosNaoAlargamAJanela) {
  // These values make the establishment show its lblEncerrando warning once identified.
  base.dados().banco().Executa(
      "UPDATE QUVESTABESTQ SET PRIMEIRADECLA = '1', ALTERACAO = '3'");
  Abre<TfrmCadMov>();
  // Width taken before any label is filled, as the reference for every later check.
  const int largura = janela->width();
  Identifica();
  EXPECT_TRUE(Filho<QLabel>(*janela, "lblEncerrando")->isVisible());
  Tecla(Qt::Key_F5);
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  for (const char* tipo : {"40", "25"}) {
    digitacao::Substitui(Campo("medTipoMov"), tipo);
    Tecla(Qt::Key_Tab);
    // Lets pending events, such as layout changes from the new description, run before the width
    // is read.
    QApplication::processEvents();
    EXPECT_FALSE(Rotulo("lblmedTipoMov").isEmpty()) << tipo;
    EXPECT_EQ(janela->width(), largura) << tipo;
  }
  tela::ConfereCabe(*janela, "TfrmCadMov");
  EXPECT_TRUE(Filho<QPushButton>(*janela, "btnGravar")->isVisible());
}

TEST_F(CadastroMesDetJanela, AcertoTemCompetenciaEAtualizacao) {
  Abre<TfrmCadAcerto>();
  EXPECT_EQ(janela->windowTitle(), "Cadastro de Acertos");
  // The correction window has no first-day stock label at all.
  EXPECT_EQ(janela->findChild<QLabel*>("lblPrimeiroDia"), nullptr);
  Identifica();
  Tecla(Qt::Key_F5);
  ASSERT_EQ(janelas::Foco(), "medPISPASEP");
  DigitaEAvanca(QString::fromStdString(PISValido("1204567890")));
  // Competência 12/1992 is before 1993 and is refused when the field is left.
  digitacao::Digita(Campo("medCompetencia"), Foco::Clique, "121992");
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].texto,
            QString::fromUtf8("A Competência não pode ser menor que 1993."));
  janelas::Ativa(*janela);
  EXPECT_EQ(janelas::Foco(), "medCompetencia");
  Tecla(Qt::Key_Escape);  // the window goes back to its list
  EXPECT_TRUE(Filho<QWidget>(*janela, "dbgridDadosFilho")->isVisible());
}

// The pending items open the movement register on their establishment
// with the row of their PIS/PASEP selected.
TEST_F(CadastroMesDetJanela, VaiParaALinhaDaPendencia) {
  quv::Banco& banco = base.dados().banco();
  // Two movements for different PIS/PASEP numbers, numbered by ProximoNumReg, so the grid has two
  // rows to choose from.
  for (const std::string& pis :
       {PISValido("1204567890"), PISValido("1304567890")})
    banco.Executa(
        "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, PISPASEP, NOME, TIPOMOV) VALUES (?, 201003, '1', "
        "'11222333000181', ?, 'JOSE', '10')",
        {quv::ProximoNumReg(banco, "QUVMOVCAD"), pis});
  Abre<TfrmCadMov>();
  janela->VaiPara({"1", "11222333000181", PISValido("1304567890")});
  auto* grade = Filho<QTableWidget>(*janela, "dbgridDadosFilho");
  ASSERT_EQ(grade->rowCount(), 2);
  const int linha = grade->currentRow();
  ASSERT_GE(linha, 0);
  bool achou = false;
  // Checks every column of the current row, comparing digits only, so a PIS/PASEP shown with
  // punctuation still matches.
  for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
    achou = achou || (grade->item(linha, coluna) &&
                      grade->item(linha, coluna)
                              ->text()
                              .remove(QRegularExpression("[^0-9]")) ==
                          QString::fromStdString(PISValido("1304567890")));
  EXPECT_TRUE(achou);
}

}  // namespace
