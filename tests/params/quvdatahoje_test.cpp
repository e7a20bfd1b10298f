/*
 * Tests for ModeloDataHoje, which compares the computer's date with the last access stored in
 * QuvD00.DataCad. An earlier date is refused with an error and leaves DataCad unchanged, unless
 * Prossegue is given DataAnterior::Aceita. An accepted date is written back as the new last
 * access. The fixture's destructor clears the fixed date, so each test sets its own.
 */
#include "params/quvdatahoje.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "interacao_teste.h"

namespace quv {
namespace {

class JanelaDataHoje : public ::testing::Test {
 protected:
  ~JanelaDataHoje() override { DefineHoje(std::nullopt); }

  // Reads DataCad from the single QuvD00 row as text, in the year-month-day form the tests store.
  std::string DataCad() {
    Comando consulta(base.banco(), "SELECT DataCad FROM QuvD00");
    consulta.Proxima();
    return consulta.Texto(0);
  }

  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;
};

TEST_F(JanelaDataHoje, DataAnteriorAoUltimoAcessoERecusada) {
  base.banco().Executa("UPDATE QuvD00 SET DataCad = '2010-03-10'");
  DefineHoje(Data{9, 3, 2010});
  ModeloDataHoje janela(base.banco(), interacao);
  EXPECT_FALSE(janela.Prossegue());
  EXPECT_EQ(interacao.mensagens,
            std::vector<std::string>{"Data não pode ser inferior a "_cp
                                     "última\rdata de acesso: 10/03/2010"_cp});
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro);
  // A refusal leaves the stored last access unchanged.
  EXPECT_EQ(DataCad(), "2010-03-10");
  EXPECT_TRUE(janela.RecusouData());
}

// quvcli --confirmar-data: the user vouches for the computer's date.
TEST_F(JanelaDataHoje, DataAnteriorConfirmadaPassaASerOUltimoAcesso) {
  base.banco().Executa("UPDATE QuvD00 SET DataCad = '2010-03-10'");
  DefineHoje(Data{9, 3, 2010});
  ModeloDataHoje janela(base.banco(), interacao);
  EXPECT_TRUE(janela.Prossegue(DataAnterior::Aceita));
  EXPECT_FALSE(janela.RecusouData());
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_EQ(DataCad(), "2010-03-09");
}

// The same day, an earlier day, an empty value and an unparsable one are all accepted; the base is
// reused, so each case overwrites the previous write before checking it.
TEST_F(JanelaDataHoje, DataAceitaPassaASerOUltimoAcesso) {
  struct Caso {
    const char* gravada;
  } casos[] = {{"2010-03-10"}, {"2009-12-31"}, {""}, {"lixo"}};
  DefineHoje(Data{10, 3, 2010});
  for (const auto& caso : casos) {
    base.banco().Executa("UPDATE QuvD00 SET DataCad = ?",
                         {std::string(caso.gravada)});
    ModeloDataHoje janela(base.banco(), interacao);
    EXPECT_TRUE(janela.Prossegue()) << caso.gravada;
    EXPECT_EQ(DataCad(), "2010-03-10") << caso.gravada;
  }
  EXPECT_TRUE(interacao.mensagens.empty());
  ParametrosSistema parametros = CarregaParametros(base.banco());
  // DataHoje shows the day as dd/mm/yyyy.
  EXPECT_EQ(ModeloDataHoje(base.banco(), interacao).DataHoje(parametros),
            "10/03/2010");
}

}  // namespace
}  // namespace quv
