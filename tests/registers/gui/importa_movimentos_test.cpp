#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "base/relogio.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "gui/tela_teste.h"
#include "registers/gui/TImportaMovimentos.h"
#include "registers/gui/padaria_de_marco_teste.h"

// "Importar Movimentações" driven from the keyboard on 10/03/2010 over a
// database with one establishment of 03/2010.

namespace {

using digitacao::Foco;
using janelas::Filho;

using teste::PISValido;

class ImportaJanela : public ::testing::Test {
 protected:
  ImportaJanela() {
    quv::DefineHoje(quv::Data{10, 3, 2010});
    teste::CadastraPadariaDeMarco(base.dados().banco());
    // A payroll export: "," between cells, its own column names, one
    // column the program does not know and one row with a bad PIS/PASEP.
    planilha = (base.pasta() / "folha.csv").string();
    std::ofstream(planilha)
        << "NIS,Nome completo,Movimento,Sexo,Nascimento,CBO,Escolaridade,"
           "Salario,Horas,Data de admissao,CTPS,Serie,UF,Cor,PCD,Aprendiz\n"
        << PISValido("1204567890")
        << ",Ana Souza,10,F,15/06/1980,411005,7,\"1.500,00\",44,"
           "01/03/2010,12345,A1,SP,2,N,N\n"
        << "12345678900,Rui Lima,10,M,15/06/1980,411005,7,\"1.500,00\",44,"
           "01/03/2010,12345,A1,SP,2,N,N\n";
  }
  ~ImportaJanela() override { quv::DefineHoje(std::nullopt); }

  void Abre() {
    janela = std::make_unique<TImportaMovimentos>(
        quv::TipoCadastro::Movimento, base.dados(),
        quv::MesDoCadastro{"201003", "032010", "510,00", "10/03/2010"});
    janela->show();
    janelas::Ativa(*janela);
  }

  // Focuses the control with Tab from the one before, as a user does.
  void Tecla(Qt::Key tecla) {
    QApplication::setActiveWindow(janela.get());
    QTest::keyClick(QApplication::focusWidget(), tecla);
  }

  std::int64_t Movimentos() {
    return *base.dados().banco().Escalar("SELECT COUNT(*) FROM QUVMOVCAD");
  }

  janelas::BaseJanelas base;
  janelas::Respondedor respondedor;
  std::unique_ptr<TImportaMovimentos> janela;
  std::string planilha;
};

// Tab leaves the column grid through each column's field, then goes on to
// the questions, instead of stepping through every cell.
TEST_F(ImportaJanela, TabPassaPeloCampoDeCadaColuna) {
  Abre();
  digitacao::Digita(Filho<QLineEdit>(*janela, "edArquivo"), Foco::Clique,
                    QString::fromStdString(planilha));
  Tecla(Qt::Key_Return);
  Filho<QTableWidget>(*janela, "gridColunas")->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 16; ++i) {
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(janelas::Foco(), QString("cbColuna%1").arg(i));
  }
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(janelas::Foco(), "chkNovoRegistro");
}

TEST_F(ImportaJanela, LeMapeiaConfereEImportaAsLinhasCorretas) {
  Abre();
  tela::ConfereCabe(*janela, "TImportaMovimentos");
  EXPECT_FALSE(Filho<QPushButton>(*janela, "btnImportar")->isEnabled());
  digitacao::Digita(Filho<QLineEdit>(*janela, "edArquivo"), Foco::Clique,
                    QString::fromStdString(planilha));
  ASSERT_EQ(janelas::Foco(), "edArquivo");
  Tecla(Qt::Key_Return);
  EXPECT_TRUE(Filho<QLabel>(*janela, "lblDescricao")
                  ->text()
                  .contains(QString::fromUtf8("Separador \",\"")));
  auto* colunas = Filho<QTableWidget>(*janela, "gridColunas");
  ASSERT_EQ(colunas->rowCount(), 16);
  // "Cor" is a synonym of "Raça/cor"; "Movimento" is not one of the names.
  auto* movimento = qobject_cast<QComboBox*>(colunas->cellWidget(2, 1));
  EXPECT_EQ(movimento->currentText(), QString::fromUtf8("(não importar)"));
  EXPECT_EQ(qobject_cast<QComboBox*>(colunas->cellWidget(13, 1))->currentText(),
            QString::fromUtf8("Raça/cor"));
  // Chosen by hand from the keyboard.
  movimento->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(movimento, "Tipo de mov");
  emit movimento->activated(movimento->currentIndex());
  EXPECT_EQ(qobject_cast<QComboBox*>(colunas->cellWidget(2, 1))->currentText(),
            QString::fromUtf8("Tipo de movimentação"));

  // The file has no establishment column: one for the whole file.
  auto* estab = Filho<QComboBox>(*janela, "cbEstabelecimento");
  estab->setFocus(Qt::TabFocusReason);
  Tecla(Qt::Key_Down);
  EXPECT_TRUE(estab->currentText().startsWith("1:11222333000181"));

  auto* conferir = Filho<QPushButton>(*janela, "btnConferir");
  conferir->setFocus(Qt::TabFocusReason);
  Tecla(Qt::Key_Return);
  auto* recusas = Filho<QTableWidget>(*janela, "gridRecusas");
  ASSERT_EQ(recusas->rowCount(), 1);
  EXPECT_EQ(recusas->item(0, 0)->text(), "3");
  EXPECT_EQ(recusas->item(0, 1)->text(), "NIS");
  EXPECT_EQ(Movimentos(), 0);

  // The default mode refuses the whole file.
  Filho<QPushButton>(*janela, "btnImportar")->setFocus(Qt::TabFocusReason);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(Movimentos(), 0);
  ASSERT_FALSE(respondedor.caixas.empty());
  EXPECT_TRUE(respondedor.caixas.back().texto.contains("nada foi importado"));

  Filho<QWidget>(*janela, "rbCorretas")->setFocus(Qt::TabFocusReason);
  Tecla(Qt::Key_Space);
  Filho<QPushButton>(*janela, "btnImportar")->setFocus(Qt::TabFocusReason);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(Movimentos(), 1);
  EXPECT_TRUE(respondedor.caixas.back().texto.contains("1 linha(s) importada"))
      << respondedor.caixas.back().texto.toStdString();
}

}  // namespace
