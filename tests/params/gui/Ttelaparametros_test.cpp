#include "params/gui/Ttelaparametros.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "data/declarante.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "gui/navegador_teste.h"
#include "gui/tela_teste.h"
#include "params/gui/TDataHoje.h"
#include "registers/gui/interacao_janelas.h"

using quv::operator""_cp;

// The parameters window driven from the keyboard on 05/03/2010 (month in
// force 02/2010), over a new database whose declarant is blank.

namespace {

class TelaParametros : public ::testing::Test {
 protected:
  TelaParametros() {
    quv::DefineHoje(quv::Data{5, 3, 2010});
    parametros = quv::CarregaParametros(base.dados().banco());
    janela = std::make_unique<Ttelaparametros>(
        base.dados(), configuracao, parametros,
        ConsultaNasTabelas(base.dados(), parametros));
    janela->show();
    QApplication::setActiveWindow(janela.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
  }
  ~TelaParametros() override { quv::DefineHoje(std::nullopt); }

  QLineEdit* Campo(const char* nome) {
    auto* campo = janela->findChild<QLineEdit*>(nome);
    EXPECT_NE(campo, nullptr) << nome;
    return campo;
  }

  // Types `texto` over the whole field, as a user who clicked at its right
  // end and selected it.
  void Digita(const char* nome, const char* texto) {
    digitacao::Substitui(Campo(nome), texto);
  }

  // A key pressed in the field that has the focus; the window is made
  // active again first, as the system does after a message box closes.
  void Tecla(Qt::Key tecla) {
    QApplication::setActiveWindow(janela.get());
    QTest::keyClick(janela->focusWidget(), tecla);
  }

  QString Foco() const {
    QWidget* foco = janela->focusWidget();
    return foco ? foco->objectName() : QString();
  }

  std::vector<QString> Textos() const {
    std::vector<QString> textos;
    for (const auto& caixa : respondedor.caixas) textos.push_back(caixa.texto);
    return textos;
  }

  janelas::BaseJanelas base;
  quv::Configuracao configuracao;
  quv::ParametrosSistema parametros;
  janelas::Respondedor respondedor;
  std::unique_ptr<Ttelaparametros> janela;
};

TEST_F(TelaParametros, CampoConferidoSoAoAvancar) {
  Digita("medcompetencia", "022010");
  Tecla(Qt::Key_Tab);
  Digita("edsalariominimo", "0");
  Tecla(Qt::Key_Backtab);
  EXPECT_EQ(Foco(), "medcompetencia");
  ASSERT_TRUE(respondedor.caixas.empty())
      << "voltar não confere: "_cp << respondedor.caixas[0].texto.toStdString();

  Digita("medcompetencia", "132009");
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(Textos(), std::vector<QString>{QString::fromUtf8("Mês Inválido.")});
  EXPECT_EQ(respondedor.caixas[0].titulo, "Erro");
  EXPECT_EQ(Foco(), "medcompetencia");

  Digita("medcompetencia", "022010");
  Tecla(Qt::Key_Return);
  EXPECT_EQ(Foco(), "edsalariominimo") << "Enter avança"_cp;
  EXPECT_EQ(respondedor.caixas.size(), 1u);

  Tecla(Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_TRUE(respondedor.caixas[1].texto.startsWith("132"))
      << "salário zero"_cp;
  EXPECT_EQ(Foco(), "edsalariominimo");

  // "&Fechar" lies later but never checks what is left.
  janela->findChild<QPushButton*>("btnFechar")->setFocus();
  EXPECT_EQ(respondedor.caixas.size(), 2u);
}

TEST_F(TelaParametros, PreenchidaPeloTecladoGravaOsCampos) {
  auto* gravar = janela->findChild<QPushButton*>("btnGravar");
  const std::pair<const char*, const char*> valores[] = {
      {"medcompetencia", "022010"},
      {"edsalariominimo", "1234,5"},
      {"medidentificador", "11222333000181"},
      {"edrazaosocial", "Papelaria Silva"},
      {"edendereco", "Rua A, 100"},
      {"medcep", "01001000"}};
  for (const auto& [nome, texto] : valores) {
    Digita(nome, texto);
    Tecla(Qt::Key_Tab);
  }
  EXPECT_EQ(Campo("edsalariominimo")->text(), "1.234,50");
  EXPECT_EQ(Campo("edrazaosocial")->text(), "PAPELARIA SILVA");
  EXPECT_FALSE(gravar->isEnabled());

  // F8 in the UF field opens the lookup; the UF chosen there is written
  // back and the focus goes to the area code.
  respondedor.outras = [](QWidget* modal) {
    auto* grade = modal->findChild<QTableWidget*>("dbgConsulta");
    for (int i = 0; grade && i < grade->rowCount(); ++i)
      if (grade->item(i, 0)->text() == "SP") grade->setCurrentCell(i, 0);
    modal->findChild<QPushButton*>("btnSelecionar")->click();
  };
  EXPECT_EQ(Foco(), "meduf");
  Tecla(Qt::Key_F8);
  EXPECT_EQ(Campo("meduf")->text(), "SP");
  EXPECT_EQ(Foco(), "medDDD");

  const std::pair<const char*, const char*> resto[] = {
      {"medDDD", "11"},
      {"medtelefone", "33334444"},
      {"medramal", ""},
      {"medCPF", ""}};
  for (const auto& [nome, texto] : resto) {
    Digita(nome, texto);
    Tecla(Qt::Key_Tab);
  }
  EXPECT_FALSE(gravar->isEnabled()) << "falta o contato";
  Digita("edcontato", "Maria Silva");
  EXPECT_TRUE(gravar->isEnabled());
  Tecla(Qt::Key_Tab);
  Digita("edemail", "Maria@Empresa.com.br");
  EXPECT_EQ(Campo("edemail")->text(), "maria@empresa.com.br");
  EXPECT_TRUE(respondedor.caixas.empty())
      << respondedor.caixas.front().texto.toStdString();

  QTest::mouseClick(gravar, Qt::LeftButton);
  EXPECT_EQ(janela->result(), QDialog::Accepted);
  quv::Declarante d = quv::LeDeclarante(base.dados().banco());
  EXPECT_EQ(d.competencia, "201002");
  EXPECT_EQ(d.salario, "1234,50");
  EXPECT_EQ(d.tpIdent, "1");
  EXPECT_EQ(d.identificador, "11222333000181");
  EXPECT_EQ(d.razaoSoc, "PAPELARIA SILVA");
  EXPECT_EQ(d.cep, "01001000");
  EXPECT_EQ(d.uf, "SP");
  EXPECT_EQ(d.ddd, "0011");
  EXPECT_EQ(d.telefone, "33334444");
  EXPECT_EQ(d.contato, "MARIA SILVA");
  EXPECT_EQ(d.email, "maria@empresa.com.br");
  EXPECT_EQ(parametros.Competencia, "201002");
}

// Every masked field shows its whole value once typed.
TEST_F(TelaParametros, CamposComMascaraMostramOValorInteiro) {
  const std::pair<const char*, const char*> valores[] = {
      {"medcompetencia", "022010"}, {"medidentificador", "11222333000181"},
      {"medcep", "01001000"},       {"meduf", "SP"},
      {"medDDD", "0011"},           {"medtelefone", "33334444"},
      {"medramal", "12345"},        {"medCPF", "98765432100"}};
  for (const auto& [nome, texto] : valores) {
    Digita(nome, texto);
    EXPECT_TRUE(digitacao::MostraTudo(Campo(nome))) << nome;
  }
  EXPECT_TRUE(respondedor.caixas.empty());
}

TEST_F(TelaParametros, CEIEscolhidoTrocaAMascaraEApagaOIdentificador) {
  Digita("medidentificador", "11222333000181");
  QTest::mouseClick(janela->findChild<QWidget*>("rdbCEI"), Qt::LeftButton);
  EXPECT_EQ(Campo("medidentificador")->inputMask(), "00000.00000-00;_");
  EXPECT_EQ(Campo("medidentificador")->text(), ".-");
}

TEST_F(TelaParametros, FecharComAlteracaoPerguntaSeGrava) {
  Digita("medcompetencia", "022010");
  respondedor.respostas = {QMessageBox::No};
  QTest::mouseClick(janela->findChild<QPushButton*>("btnFechar"),
                    Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_EQ(respondedor.caixas[0].titulo, QString::fromUtf8("Confirmação"));
  EXPECT_EQ(janela->result(), QDialog::Rejected);
  EXPECT_EQ(quv::LeDeclarante(base.dados().banco()).competencia, "");
}

// "&Fechar", Yes to saving, and a field refused by the save: the window
// stays, with the focus on the refused field.
TEST_F(TelaParametros, FecharComSimERecusaFocaOCampoRecusado) {
  Digita("medcompetencia", "022010");
  Tecla(Qt::Key_Tab);
  respondedor.respostas = {QMessageBox::Yes};
  QTest::mouseClick(janela->findChild<QPushButton*>("btnFechar"),
                    Qt::LeftButton);
  ASSERT_EQ(respondedor.caixas.size(), 2u);
  EXPECT_EQ(respondedor.caixas[1].titulo, "Erro");
  EXPECT_TRUE(janela->isVisible());
  QApplication::setActiveWindow(janela.get());
  EXPECT_EQ(Foco(), "edsalariominimo");
}

// Tab walks the controls as they are laid out: left to right, then down.
TEST_F(TelaParametros, TabSegueADisposicao) {
  QWidget* atual = Campo("medcompetencia");
  QPoint anterior = atual->mapTo(janela.get(), QPoint(0, 0));
  QStringList percorridos{atual->objectName()};
  while (atual->objectName() != "btnGravar") {
    atual = atual->nextInFocusChain();
    if (!atual->isVisible() || !(atual->focusPolicy() & Qt::TabFocus) ||
        atual->objectName().isEmpty())
      continue;
    const QPoint posicao = atual->mapTo(janela.get(), QPoint(0, 0));
    const bool mesmaLinha = std::abs(posicao.y() - anterior.y()) < 8;
    EXPECT_TRUE(mesmaLinha ? posicao.x() > anterior.x()
                           : posicao.y() > anterior.y())
        << percorridos.join(" ").toStdString() << " -> "
        << atual->objectName().toStdString();
    percorridos << atual->objectName();
    anterior = posicao;
  }
  EXPECT_EQ(percorridos.size(), 16);
}

// The date window refuses a computer date earlier than the last day of use.
TEST(DataHoje, DataAnteriorAoUltimoAcessoFechaComCancelamento) {
  janelas::BaseJanelas base;
  base.dados().banco().Executa("UPDATE QuvD00 SET DataCad = '2010-03-10'");
  quv::DefineHoje(quv::Data{5, 3, 2010});
  quv::ParametrosSistema parametros =
      quv::CarregaParametros(base.dados().banco());
  janelas::Respondedor respondedor;
  TDataHoje janela(base.dados(), parametros);
  EXPECT_EQ(janela.findChild<QLabel*>("lblDataHoje")->text(), "05/03/2010");
  janela.show();
  janela.findChild<QPushButton*>("btnProsseguir")->click();
  quv::DefineHoje(std::nullopt);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_TRUE(respondedor.caixas[0].texto.startsWith(
      QString::fromUtf8("Data não pode ser inferior")));
  EXPECT_EQ(janela.result(), QDialog::Rejected);
}

// F1 opens the window's help page from any control, as its "&Ajuda"
// does.
TEST_F(TelaParametros, F1AbreAAjudaDaJanela) {
  NavegadorTeste navegador;
  digitacao::Foca(Campo("medcompetencia"), digitacao::Foco::Clique);
  Tecla(Qt::Key_F1);
  Tecla(Qt::Key_Backtab);
  Tecla(Qt::Key_F1);
  EXPECT_EQ(navegador.paginas,
            (QStringList{"parametros.html", "parametros.html"}));
}

// "." typed in the salary stays a thousands separator ("1.000" is a
// thousand reais, not ten); a second "," is not taken.
TEST_F(TelaParametros, SalarioDigitadoComPontoDeMilhar) {
  const std::pair<const char*, const char*> casos[] = {
      {"1.000", "1.000,00"}, {"1.234,5", "1.234,50"}, {"1,2,3", "1,23"}};
  Digita("medcompetencia", "022010");
  Tecla(Qt::Key_Tab);
  for (const auto& [digitado, mostrado] : casos) {
    Digita("edsalariominimo", digitado);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Campo("edsalariominimo")->text(), mostrado) << digitado;
  }
  EXPECT_TRUE(respondedor.caixas.empty());
}

// Filled in, the window fits the smallest supported screen with the month,
// the minimum wage and its commands shown whole; QUV_CAPTURAS names a folder
// that keeps a picture of it.
TEST_F(TelaParametros, CabeNaTelaComOsCamposVisiveis) {
  Digita("medcompetencia", "022010");
  Tecla(Qt::Key_Tab);
  Digita("edsalariominimo", "510");
  Tecla(Qt::Key_Tab);
  tela::ConfereCabe(*janela, "Ttelaparametros");
  EXPECT_EQ(Campo("edsalariominimo")->text(), "510,00");
  for (const char* nome :
       {"medcompetencia", "edsalariominimo", "btnGravar", "btnFechar"}) {
    auto* widget = janela->findChild<QWidget*>(nome);
    ASSERT_NE(widget, nullptr) << nome;
    EXPECT_TRUE(widget->isVisible()) << nome;
    EXPECT_EQ(tela::Visivel(widget), tela::NaJanela(widget)) << nome;
  }
  QString pasta = qEnvironmentVariable("QUV_CAPTURAS");
  if (!pasta.isEmpty()) janela->grab().save(pasta + "/parametros.png");
}

}  // namespace
