/*
 * Tests ModeloPrimeiroDia through a fixture that builds it from fixed establishment data, the test
 * references and an InteracaoTeste that records messages and questions and hands back scripted
 * answers. The tests check that the model opens read-only until Altera, that the confirm state
 * follows only the field changed last, that leaving CEP or UF can refuse, and that a changed
 * number needs a yes before it is accepted and padded to five digits.
 */
#include "declaration/analise/tela_prim_dia.h"

#include <gtest/gtest.h>

#include "interacao_teste.h"
#include "rules/referencias_teste.h"

namespace quv {
namespace {

using C = CampoPrimeiroDia;

DadosPrimeiroDia Dados() {
  DadosPrimeiroDia d;
  d.tipoTexto = "CNPJ";
  d.identificadorExibido = "11.222.333/0001-81";
  d.legendaNumero = "Primeiro dia em 02/2010:";
  d.numero = "12";
  d.razaoSocial = "COMERCIAL BOA VISTA LTDA";
  d.endereco = "RUA A 1";
  d.bairro = "CENTRO";
  d.cep = "01001000";
  d.uf = "SP";
  return d;
}

class TelaPrimDia : public ::testing::Test {
 protected:
  Referencias referencias = ReferenciasDeTeste();
  teste::InteracaoTeste interacao;
  // Declared after referencias and interacao, so both already exist when the model is built from
  // them.
  ModeloPrimeiroDia modelo{Dados(), referencias, interacao};
};

TEST_F(TelaPrimDia, AbreSoLeituraComOsValoresDados) {
  EXPECT_FALSE(modelo.Editavel());
  EXPECT_EQ(modelo.Texto(C::Razao), "COMERCIAL BOA VISTA LTDA");
  EXPECT_EQ(modelo.Texto(C::Numero), "12");
  EXPECT_TRUE(modelo.ConfirmarHabilitado());
  modelo.Altera();
  EXPECT_TRUE(modelo.Editavel());
  EXPECT_STREQ(NomeCampoPrimeiroDia(C::Cep), "MEdCep");
}

// "&Confirmar" follows the field changed last, by that field alone.
TEST_F(TelaPrimDia, ConfirmarPeloCampoAlterado) {
  const struct {
    C campo;
    const char* texto;
    bool habilitado;
  } casos[] = {{C::Numero, "1 2", false}, {C::Razao, "X", true},
               {C::Bairro, "  ", false},  {C::Numero, "15", true},
               {C::Numero, "", false},    {C::Uf, "RJ", true}};
  // Cases run in order on one model, yet each expectation depends only on the case's own field and
  // text; after "1 2" disables confirming, a valid razão enables it again.
  for (const auto& caso : casos) {
    modelo.Define(caso.campo, caso.texto);
    EXPECT_EQ(modelo.ConfirmarHabilitado(), caso.habilitado) << caso.texto;
  }
}

TEST_F(TelaPrimDia, SaidaConfereCEPEUF) {
  EXPECT_TRUE(modelo.Sai(C::Cep));
  EXPECT_TRUE(modelo.Sai(C::Uf));
  modelo.Define(C::Uf, "RJ");
  EXPECT_FALSE(modelo.Sai(C::Uf));
  modelo.Define(C::Cep, "01001001");
  EXPECT_FALSE(modelo.Sai(C::Cep));
  modelo.Define(C::Razao, "");
  EXPECT_TRUE(modelo.Sai(C::Razao));
  // Only the two refused exits, UF and then CEP, left a message; the accepted exit with an empty
  // razão added none.
  EXPECT_EQ(interacao.mensagens.size(), 2u);
}

TEST_F(TelaPrimDia, NumeroAlteradoPerguntaENaoVolta) {
  // "00012" is expected to need no question, though its text differs from the "12" shown.
  modelo.Define(C::Numero, "00012");
  EXPECT_TRUE(modelo.Confirma());
  EXPECT_TRUE(interacao.perguntas.empty());

  modelo.Define(C::Numero, "15");
  interacao.respostas = {false};
  EXPECT_FALSE(modelo.Confirma());
  // Answering no makes Confirma fail and puts back the number confirmed before.
  EXPECT_EQ(modelo.Texto(C::Numero), "00012");

  modelo.Define(C::Numero, "15");
  interacao.respostas = {true};
  EXPECT_TRUE(modelo.Confirma());
  DadosPrimeiroDia resultado = modelo.Resultado();
  EXPECT_EQ(resultado.numero, "00015");
  EXPECT_EQ(resultado.cep, "01001000");
  EXPECT_EQ(interacao.perguntas.size(), 2u);
}

TEST_F(TelaPrimDia, ConsultaUFCanceladaMantemOCampo) {
  EXPECT_FALSE(modelo.ConsultaUF());
  EXPECT_EQ(modelo.Texto(C::Uf), "SP");
}

}  // namespace
}  // namespace quv
