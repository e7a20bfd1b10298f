#include <gtest/gtest.h>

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
#include "interacao_teste.h"
#include "rules/referencias_teste.h"

namespace {

using janelas::Filho;

class JanelaConsulta : public ::testing::Test {
 protected:
  JanelaConsulta()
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
    janela->show();
    janelas::Ativa(*janela);
    return *janela;
  }

  void Clica(const char* botao) {
    QTest::mouseClick(Filho<QPushButton>(*janela, botao), Qt::LeftButton);
  }

  quv::Referencias referencias;
  quv::teste::InteracaoTeste interacao;
  quv::ModeloConsultaArquivo modelo;
  std::unique_ptr<TConsArq> janela;
  std::vector<std::string> analisadas;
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

}  // namespace
