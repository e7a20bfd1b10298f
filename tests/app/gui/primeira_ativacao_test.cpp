/*
 * Tests the first activation of the presentation screen, with today's date fixed at 13/12/2026.
 * Each test builds a temporary base and queues scripted answers in a Respostas object. The answers
 * are used in order, one for each window or message that opens. The test then calls
 * PrimeiraAtivacao and checks its result and the list of windows or message texts seen. A false
 * result means the program must stop; true lets it go on.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "app/TTelaApresentacao.h"
#include "app/gui/janela_principal_teste.h"
#include "base/relogio.h"

namespace {

using quv::teste::Aceita;
using quv::teste::BaseTemporaria;
using quv::teste::Clica;
using quv::teste::Respostas;

class PrimeiraAtivacao : public ::testing::Test {
 protected:
  // Fixes today's date so that the date window and any date-based check behave the same on every
  // run. TearDown clears it again so later tests see the real clock.
  void SetUp() override { quv::DefineHoje(quv::Data{13, 12, 2026}); }
  void TearDown() override { quv::DefineHoje(std::nullopt); }
  quv::Configuracao configuracao;
};

TEST_F(PrimeiraAtivacao, DeclaranteIncompletoFechadoNaApresentacaoEncerra) {
  BaseTemporaria base(false);
  TTelaApresentacao janela(*base.dados, configuracao);
  Respostas respostas({Clica("btnFechar")});
  EXPECT_FALSE(janela.PrimeiraAtivacao());
  EXPECT_EQ(respostas.vistos, QStringList({"Tquvmsgapresentacao"}));
  // The checks run once per run.
  EXPECT_TRUE(janela.PrimeiraAtivacao());
}

TEST_F(PrimeiraAtivacao, ParametrosNaoGravadosEncerramDizendoPorque) {
  BaseTemporaria base(false);
  TTelaApresentacao janela(*base.dados, configuracao);
  // Three answers in order: continue past the presentation, close the parameters window without
  // saving, then accept the warning that follows.
  Respostas respostas({Clica("btnProsseguir"),
                       [](QWidget* parametros) { parametros->close(); },
                       Aceita()});
  EXPECT_FALSE(janela.PrimeiraAtivacao());
  // The second entry is the parameters window itself, so only the first and third are checked by
  // value.
  ASSERT_EQ(respostas.vistos.size(), 3);
  EXPECT_EQ(respostas.vistos[0], "Tquvmsgapresentacao");
  EXPECT_EQ(respostas.vistos[2],
            "Atenção: Sem os parâmetros o QUV não pode continuar.\n"
            "Ao abrir o programa de novo, informe-os e clique em Gravar.");
}

TEST_F(PrimeiraAtivacao, CBOConvertidosSaoAvisadosAntesDaData) {
  BaseTemporaria base;
  // A movement row with CBO 214275 in competence 201103; the test expects it to produce the CBO
  // conversion notice before the date window.
  base.dados->banco().Executa(
      "INSERT INTO QUVMOVCAD (NUMREG, COMPETENCIA, Cbo2000) VALUES (1, ?, ?)",
      {std::int64_t{201103}, std::string("214275")});
  TTelaApresentacao janela(*base.dados, configuracao);
  // Accepts the conversion notice, then continues on the date window, so both must appear in
  // exactly this order.
  Respostas respostas({Aceita(), Clica("btnProsseguir")});
  EXPECT_TRUE(janela.PrimeiraAtivacao());
  EXPECT_EQ(respostas.vistos,
            QStringList({"Atenção: Nesta versão houve alteração na CBO2000.\n"
                         "Na sua base existiam CBO's que foram desativados.\n"
                         "Estes CBO's já foram convetidos.\n"
                         "Maiores informações na Ajuda, item 'O que há de "
                         "novo?'",
                         "TDataHoje"}));
}

TEST_F(PrimeiraAtivacao, DataNaoConfirmadaEncerra) {
  BaseTemporaria base;
  TTelaApresentacao janela(*base.dados, configuracao);
  // Closing the date window instead of confirming it ends the activation.
  Respostas respostas({Clica("btnFechar")});
  EXPECT_FALSE(janela.PrimeiraAtivacao());
  EXPECT_EQ(respostas.vistos, QStringList({"TDataHoje"}));
}

}  // namespace
