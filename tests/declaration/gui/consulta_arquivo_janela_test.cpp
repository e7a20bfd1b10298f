#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "declaration/gui/TConsArq.h"
#include "declaration/gui/janelas_teste.h"
#include "gui/digitacao.h"
#include "gui/interacao_qt.h"
#include "gui/tela_teste.h"
#include "interacao_teste.h"
#include "rules/referencias_teste.h"

namespace {

using digitacao::Foco;
using janelas::Filho;

// The window over the correct fixture, its model talking to the user
// through `InteracaoJanela`.
template <typename InteracaoJanela>
class JanelaConsultaCom : public ::testing::Test {
 protected:
  JanelaConsultaCom()
      : referencias(quv::ReferenciasDeTeste()),
        modelo(referencias, {"201103", "545,00"}, interacao) {
    const auto fixture = std::filesystem::path(__FILE__).parent_path() /
                         "../../fixtures/analise/correto_atual.M03";
    EXPECT_TRUE(modelo.CarregaConsulta(fixture.string()));
  }

  // Opens the window; the analysis asked for on closing is recorded.
  TConsArq& Abre() {
    janela = std::make_unique<TConsArq>(
        modelo, nullptr,
        [this](const std::vector<std::string>& linhas, const std::string&) {
          analisadas = linhas;
        });
    // The program shows it modally.
    janela->setWindowModality(Qt::ApplicationModal);
    janela->show();
    janelas::Ativa(*janela);
    return *janela;
  }

  void Clica(const char* botao) {
    QTest::mouseClick(Filho<QPushButton>(*janela, botao), Qt::LeftButton);
  }

  quv::Referencias referencias;
  InteracaoJanela interacao;
  quv::ModeloConsultaArquivo modelo;
  std::unique_ptr<TConsArq> janela;
  std::vector<std::string> analisadas;
};

// What the model shows and asks is recorded; the focus stays where the
// keys put it.
using JanelaConsulta = JanelaConsultaCom<quv::teste::InteracaoTeste>;

// The program's own interaction: the focus moves as the model asks and the
// boxes it opens are answered.
class JanelaConsultaFoco : public JanelaConsultaCom<InteracaoQt> {
 protected:
  // Shows the movement, record C.
  TConsArq& AbreMovimento() {
    TConsArq& j = Abre();
    Clica("btnProximo");
    Clica("btnProximo");
    return j;
  }

  janelas::Respondedor respondedor;
};

// Browsing shows each record in its panel and closing asks nothing.
TEST_F(JanelaConsulta, NavegarSemEditarNaoPergunta) {
  TConsArq& j = Abre();
  EXPECT_EQ(Filho<QLabel>(j, "lblSequencia")->text(), "00001");
  EXPECT_EQ(Filho<QLabel>(j, "lblCompetencia")->text(), "03/2011");
  EXPECT_FALSE(Filho<QPushButton>(j, "btnAnterior")->isEnabled());
  EXPECT_FALSE(Filho<QPushButton>(j, "btnGravar")->isEnabled());
  Clica("btnProximo");
  Clica("btnProximo");
  EXPECT_TRUE(Filho<QWidget>(j, "pnlRegistroC")->isEnabled());
  EXPECT_FALSE(Filho<QWidget>(j, "pnlRegistroA")->isEnabled());
  EXPECT_EQ(Filho<QLabel>(j, "lblRazaoSocialEstab")->text(),
            "EMPRESA MODELO LTDA");
  EXPECT_EQ(Filho<QLineEdit>(j, "edtNome")->text(), "JOAO DA SILVA");
  Clica("btnAnterior");
  Clica("btnFechar");
  EXPECT_TRUE(interacao.perguntas.empty());
  EXPECT_TRUE(analisadas.empty());
}

// Records of every kind, and the pay help, keep the window's size and its
// commands in sight; the pay field stays in sight beside its help.
TEST_F(JanelaConsulta, RegistrosNaoMudamOTamanhoDaJanela) {
  TConsArq& j = Abre();
  const QSize tamanho = j.size();
  tela::ConfereCabe(j, "TConsArq");
  while (Filho<QPushButton>(j, "btnProximo")->isEnabled()) {
    Clica("btnProximo");
    QApplication::processEvents();
    EXPECT_EQ(j.size(), tamanho)
        << Filho<QLabel>(j, "lblSequencia")->text().toStdString();
    tela::ConfereCabe(j, "TConsArq");
  }
  ASSERT_TRUE(Filho<QWidget>(j, "pnlRegistroC")->isEnabled());  // the last
  auto* salario = Filho<QLineEdit>(j, "edtSalario");
  digitacao::Foca(salario, Foco::Tab);
  QApplication::processEvents();
  ASSERT_TRUE(Filho<QWidget>(j, "pnlAjudaSalario")->isVisible());
  EXPECT_EQ(j.size(), tamanho);
  const QWidget* area = tela::Formulario(salario)->viewport();
  EXPECT_TRUE(area->rect().contains(
      QRect(salario->mapTo(area, QPoint(0, 0)), salario->size())));
}

// Pay typed "1500,5" is R$ 1.500,50; on closing the corrected lines are
// analysed.
TEST_F(JanelaConsulta, SalarioCorrigidoEAnalisadoAoFechar) {
  TConsArq& j = Abre();
  Clica("btnProximo");
  Clica("btnProximo");
  auto* salario = Filho<QLineEdit>(j, "edtSalario");
  digitacao::Substitui(salario, "1500,5");
  EXPECT_TRUE(Filho<QWidget>(j, "pnlAjudaSalario")->isVisible());
  QTest::keyClick(salario, Qt::Key_Tab);
  EXPECT_EQ(salario->text(), "1.500,50");
  EXPECT_FALSE(Filho<QWidget>(j, "pnlAjudaSalario")->isVisible());
  EXPECT_TRUE(Filho<QPushButton>(j, "btnGravar")->isEnabled());
  interacao.respostas = {true};
  Clica("btnFechar");
  ASSERT_EQ(interacao.perguntas.size(), 1u);
  ASSERT_EQ(analisadas.size(), 4u);
  EXPECT_EQ(analisadas[2].substr(47, 8), "00150050");
}

// A line of no record type is shown with every panel disabled and is
// never rewritten.
TEST_F(JanelaConsulta, LinhaDeOutroTipoDesabilitaOsPaineis) {
  std::vector<std::string> linhas = modelo.Linhas();
  linhas.insert(linhas.begin() + 2, "Z no meio do arquivo");
  ASSERT_TRUE(modelo.CarregaLinhas(linhas, "DVRA2011.M03"));
  TConsArq& j = Abre();
  Clica("btnProximo");
  Clica("btnProximo");
  for (const char* painel : {"pnlRegistroA", "pnlRegistroB", "pnlRegistroC"})
    EXPECT_FALSE(Filho<QWidget>(j, painel)->isEnabled()) << painel;
  EXPECT_FALSE(Filho<QPushButton>(j, "btnGravar")->isEnabled());
  Clica("btnFechar");
  EXPECT_TRUE(interacao.perguntas.empty());
  EXPECT_EQ(modelo.Linhas(), linhas);
}

// Masked fields show their separators and give the model the digits typed
// in their slots.
TEST_F(JanelaConsulta, CampoComMascaraTomaOsDigitos) {
  TConsArq& j = Abre();
  Clica("btnProximo");
  Clica("btnProximo");
  auto* nascimento = Filho<QLineEdit>(j, "medNascimento");
  EXPECT_EQ(nascimento->displayText(), "15/05/1980");
  EXPECT_EQ(Filho<QLabel>(j, "medPISPASEP")->text(), "120.00000.01-2");
  digitacao::Substitui(nascimento, "14051980");
  QTest::keyClick(nascimento, Qt::Key_Tab);
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_EQ(modelo.Texto(quv::CampoConsulta::medNascimento), "14051980");
  EXPECT_EQ(nascimento->displayText(), "14/05/1980");
}

// A refused name keeps the focus in the field and shows the rule's number.
TEST_F(JanelaConsulta, NomeRecusadoVoltaAoCampo) {
  TConsArq& j = Abre();
  Clica("btnProximo");
  Clica("btnProximo");
  auto* nome = Filho<QLineEdit>(j, "edtNome");
  digitacao::Substitui(nome, "JOSE");
  QTest::keyClick(nome, Qt::Key_Tab);
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_NE(interacao.mensagens[0].find("185"), std::string::npos);
  EXPECT_EQ(interacao.focos, std::vector<std::string>{"edtNome"});
  EXPECT_FALSE(Filho<QPushButton>(j, "btnGravar")->isEnabled());
}

// The movement type leads the focus to the field after it, the dismissal
// day that a dismissal opens, even when the user clicked elsewhere; "1 -
// Sim" for the disability leads it to the kind of disability.
TEST_F(JanelaConsultaFoco, ValorLevaOFocoAoCampoSeguinte) {
  TConsArq& j = AbreMovimento();
  digitacao::Foca(Filho<QLineEdit>(j, "edtRacaCor"), Foco::Clique);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(janelas::Foco(), "cbDeficiencia");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  digitacao::Foca(Filho<QLineEdit>(j, "edtHoras"), Foco::Clique);
  EXPECT_EQ(janelas::Foco(), "edtTipoDeficiencia");
  EXPECT_EQ(Filho<QComboBox>(j, "cbDeficiencia")->currentText(), "1 - Sim");
  QTest::keyClicks(QApplication::focusWidget(), "1");

  auto* dia = Filho<QLineEdit>(j, "edtDiaDesligamento");
  EXPECT_FALSE(dia->isEnabled());
  digitacao::Substitui(Filho<QLineEdit>(j, "edtTipoMovimento"), "31");
  EXPECT_TRUE(dia->isEnabled());
  digitacao::Foca(Filho<QLineEdit>(j, "medCPF"), Foco::Clique);
  EXPECT_EQ(janelas::Foco(), "edtDiaDesligamento");
  EXPECT_TRUE(respondedor.caixas.empty());
}

// A refused field gets the focus back and nothing is marked corrected.
TEST_F(JanelaConsultaFoco, RecusaDevolveOFoco) {
  TConsArq& j = AbreMovimento();
  digitacao::Substitui(Filho<QLineEdit>(j, "edtNome"), "JOSE");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(respondedor.caixas.size(), 1u);
  EXPECT_TRUE(respondedor.caixas[0].texto.contains("185"));
  janelas::Ativa(j);  // as the window manager does after the box
  EXPECT_EQ(janelas::Foco(), "edtNome");
  EXPECT_FALSE(modelo.RegistroAlterado());
  EXPECT_FALSE(Filho<QPushButton>(j, "btnGravar")->isEnabled());
}

}  // namespace
