/*
 * Tests LiberaCompetencia, which decides whether a month may receive movements and opens a new
 * month by copying each establishment's stock from the latest stored month. It also tests
 * ExisteCompetencia. The MesEmVigor fixture sets 02/2010 as the month in force and 01/2010 as the
 * previous one. Estoque inserts stock rows numbered through ProximoNumReg, and Linhas counts the
 * rows of one month.
 */
#include "params/competencia.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/sequencia.h"
#include "interacao_teste.h"

namespace quv {
namespace {

// The month guard on 05/03/2010: month in force 02/2010, previous 01/2010.
class MesEmVigor : public ::testing::Test {
 protected:
  MesEmVigor() {
    parametros.CompetenciaVigente = "201002";
    parametros.CompetenciaAnterior = "201001";
  }

  void Estoque(int competencia, const std::string& identificador,
               std::int64_t inicial, std::int64_t adm, std::int64_t desl,
               const std::string& alteracao = "1") {
    base.banco().Executa(
        "INSERT INTO QUVESTABESTQ (NUMREG, COMPETENCIA, TIPOIDENTIFICADOR, "
        "IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, PRIMEIRADECLA, "
        "ALTERACAO) VALUES (?, ?, '1', ?, ?, ?, ?, '1', ?)",
        {ProximoNumReg(base.banco(), "QUVESTABESTQ"), std::int64_t{competencia},
         identificador, inicial, adm, desl, alteracao});
  }

  std::int64_t Linhas(int competencia) {
    return *base.banco().Escalar(
        "SELECT COUNT(*) FROM QUVESTABESTQ WHERE COMPETENCIA = ?",
        {std::int64_t{competencia}});
  }

  bool Libera(const std::string& competencia,
              TipoCadastro tipo = TipoCadastro::Movimento) {
    return LiberaCompetencia(base.banco(), parametros, competencia, tipo,
                             interacao);
  }

  teste::BaseTemporaria base;
  ParametrosSistema parametros;
  teste::InteracaoTeste interacao;
};

// Only the latest stored month (12/2009) feeds the copy; the 11/2009 row is ignored. The new
// initial stock is inicial + adm - desl, so 10 + 3 - 5 = 8 and 0 + 2 - 0 = 2. The copied row has
// admissions and dismissals zeroed, PRIMEIRADECLA "2" and ALTERACAO "1". The row with ALTERACAO
// "3" is not copied.
TEST_F(MesEmVigor, NovoMesCarregaOEstoqueDoUltimoMes) {
  Estoque(200911, "11111111111111", 1, 0, 0);
  Estoque(200912, "11111111111111", 10, 3, 5);
  Estoque(200912, "22222222222222", 4, 0, 0, "3");
  Estoque(200912, "33333333333333", 0, 2, 0, "2");

  EXPECT_TRUE(Libera("201002"));
  EXPECT_TRUE(interacao.mensagens.empty());
  Comando novas(base.banco(),
                "SELECT IDENTIFICADOR, ESTOQUEINICIAL, TOTALADM, TOTALDESL, "
                "PRIMEIRADECLA, ALTERACAO FROM QUVESTABESTQ WHERE "
                "COMPETENCIA = 201002 ORDER BY IDENTIFICADOR");
  ASSERT_TRUE(novas.Proxima());
  EXPECT_EQ(novas.Texto(0), "11111111111111");
  EXPECT_EQ(novas.Inteiro(1), 8);
  EXPECT_EQ(novas.Inteiro(2), 0);
  EXPECT_EQ(novas.Inteiro(3), 0);
  EXPECT_EQ(novas.Texto(4), "2");
  EXPECT_EQ(novas.Texto(5), "1");
  ASSERT_TRUE(novas.Proxima());
  EXPECT_EQ(novas.Texto(0), "33333333333333");
  EXPECT_EQ(novas.Inteiro(1), 2);
  EXPECT_FALSE(novas.Proxima()) << "o estabelecimento encerrado ficou de fora";

  // Opening the month again finds its rows present and copies nothing.
  EXPECT_TRUE(Libera("201002"));
  EXPECT_EQ(Linhas(201002), 2) << "a segunda abertura não repete a troca"_cp;
}

TEST_F(MesEmVigor, MesAnteriorAbreEnquantoNaoHaMesPosterior) {
  Estoque(201001, "11111111111111", 5, 0, 0);
  EXPECT_TRUE(Libera("201001"));
  EXPECT_EQ(Linhas(201001), 1);
  EXPECT_TRUE(interacao.mensagens.empty());

  // Once a later month has rows, the previous month is refused with an information message.
  Estoque(201002, "11111111111111", 5, 0, 0);
  EXPECT_FALSE(Libera("201001"));
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Informacao);
  EXPECT_EQ(interacao.mensagens[0],
            "Já existe movimentação cadastrada em uma "_cp
            "competência posterior a 01/2010."_cp);
}

TEST_F(MesEmVigor, MesAnteriorSemEstoqueFazATroca) {
  Estoque(200912, "11111111111111", 7, 1, 0);
  // A previous month with no rows is filled from the latest month, here under Acerto.
  EXPECT_TRUE(Libera("201001", TipoCadastro::Acerto));
  EXPECT_EQ(Linhas(201001), 1);
}

TEST_F(MesEmVigor, MesesAntigosSaoRecusadosComOTextoDoChamador) {
  Estoque(200910, "11111111111111", 7, 1, 0);
  // A month older than the previous one is refused with a different text for each caller type, and
  // no rows are created.
  EXPECT_FALSE(Libera("200911"));
  EXPECT_FALSE(Libera("200911", TipoCadastro::Acerto));
  ASSERT_EQ(interacao.mensagens.size(), 2u);
  EXPECT_EQ(
      interacao.mensagens[0],
      "Para cadastrar movimentação da competência 11/2009, "_cp
      "utilize o Módulo Acerto no Menu Principal.\rEste Módulo somente é liberado para a movimentação da "_cp
      "competência em vigor."_cp);
  EXPECT_EQ(interacao.mensagens[1],
            "Para cadastrar movimentações de competências "_cp
            "anteriores é necessário que seja informada como "_cp
            "parâmetro a competência em vigor."_cp);
  EXPECT_EQ(Linhas(200911), 0);
}

TEST_F(MesEmVigor, TabelaVaziaLiberaSemCriarLinhas) {
  EXPECT_TRUE(Libera("201002"));
  EXPECT_EQ(*base.banco().Escalar("SELECT COUNT(*) FROM QUVESTABESTQ"), 0);
}

// Maior asks whether rows exist after the given month: 12/2009 finds the 01/2010 row, 01/2010
// finds nothing.
TEST_F(MesEmVigor, ExisteCompetenciaComparaPeloOperador) {
  Estoque(201001, "11111111111111", 0, 0, 0);
  struct Caso {
    const char* competencia;
    OperadorCompetencia operador;
    bool existe;
  } casos[] = {
      {"201001", OperadorCompetencia::Igual, true},
      {"201002", OperadorCompetencia::Igual, false},
      {"201001", OperadorCompetencia::MaiorOuIgual, true},
      {"201002", OperadorCompetencia::MaiorOuIgual, false},
      {"201001", OperadorCompetencia::Maior, false},
      {"200912", OperadorCompetencia::Maior, true},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(ExisteCompetencia(base.banco(), caso.competencia, caso.operador),
              caso.existe)
        << caso.competencia << " " << static_cast<int>(caso.operador);
}

TEST_F(MesEmVigor, TrocaQueFalhaNoMeioNaoDeixaMesPelaMetade) {
  Estoque(200912, "11111111111111", 1, 0, 0);
  Estoque(200912, "22222222222222", 2, 0, 0);
  // The trigger makes the second copied insert fail.
  base.banco().ExecutaScript(
      "CREATE TRIGGER falha BEFORE INSERT ON QUVESTABESTQ "
      "WHEN NEW.IDENTIFICADOR = '22222222222222' AND NEW.COMPETENCIA = 201002 "
      "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
  // The row counter in TABELAS is read first, so the test can check that a failed copy leaves it
  // unchanged.
  auto contador = base.banco().Escalar(
      "SELECT VALOR FROM TABELAS WHERE TABELA = 'QUVESTABESTQ'");

  EXPECT_FALSE(Libera("201002"));
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro);
  EXPECT_EQ(interacao.mensagens[0],
            "Erro na geração de registros na troca de competência!"_cp);
  // A failed copy leaves no partial month, and the counter keeps its value. The copy and the
  // numbering are undone together.
  EXPECT_EQ(Linhas(201002), 0);
  EXPECT_EQ(base.banco().Escalar(
                "SELECT VALOR FROM TABELAS WHERE TABELA = 'QUVESTABESTQ'"),
            contador);

  // With the trigger gone, the same month opens with both rows.
  base.banco().ExecutaScript("DROP TRIGGER falha");
  EXPECT_TRUE(Libera("201002"));
  EXPECT_EQ(Linhas(201002), 2);
}

}  // namespace
}  // namespace quv
