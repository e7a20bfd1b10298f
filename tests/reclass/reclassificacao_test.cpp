/*
 * Tests for ModeloReclassificacao, which picks a seven-digit CNAE subclass for an establishment
 * declared with an older class. Define sets the code, and Grava checks it against the reference
 * tables, asking the user when the pair is not a known correspondence. Grava stores one
 * QUVESTABCNAE row per establishment and old class, and a refusal clears the code and refocuses
 * the code field. Sai, ConsultaCNAE and Cancela cover leaving the field, the lookup and
 * cancelling; GravaReclassificacao and BuscaReclassificacao store and read the remembered code
 * directly.
 */
#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/linha_tabela.h"
#include "interacao_teste.h"
#include "reclass/QuvReclassificacao.h"
#include "reclass/modelo_reclassificacao.h"

namespace quv {
namespace {

using M = ModeloReclassificacao;

// The question asked when the new code is not a correspondent of the old class; "\r" breaks its
// lines.
const char* const kPerguntaDePara =
    "O código da atividade econômica indicado não corresponde\rao "_cp
    "código da atividade informada anteriormente.\rConfirma a atividade "_cp
    "indicada?";

class ReclassificacaoTest : public ::testing::Test {
 protected:
  // Only the old class and the company name vary; type "1" and the digits are what the stored row
  // is checked against.
  PedidoReclassificacao Pedido(const std::string& cnaeAntigo,
                               const std::string& razao = "PADARIA BOM PAO") {
    return {"CNPJ", "11.222.333/0001-81", razao,
            "1",    "11222333000181",     cnaeAntigo};
  }

  std::vector<LinhaTabela> Lembradas() {
    return LeTodas(base.banco(), "QUVESTABCNAE");
  }

  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;
};

TEST_F(ReclassificacaoTest, GravaConfereCorrespondenciaECodigo) {
  struct Caso {
    const char* nome;
    const char* antigo;
    const char* novo;
    const char* razao;
    bool resposta;  // to the correspondence question
    bool perguntou;
    bool gravou;
    const char* mensagem;  // error shown, or ""
  };
  // No question is asked when the pair is in the table, when the first four digits match ("85111"
  // against "8511200") or when a condominium has its own code. A condominium with another code is
  // asked. An unknown subclass is refused with a message starting "041" and no question.
  const Caso casos[] = {
      {"par da tabela", "52116", "4711302", "MERCADO", false, false, true, ""},
      {"par ausente recusado", "52116", "8511200", "CRECHE", false, true, false,
       ""},
      {"par ausente confirmado", "52116", "8511200", "CRECHE", true, true, true,
       ""},
      {"quatro primeiros iguais", "85111", "8511200", "CRECHE", false, false,
       true, ""},
      {"condominio com o seu codigo", "70408", "8112500",
       "CONDOMINIO EDIFICIO SOL", false, false, true, ""},
      {"condominio com outro codigo: 407 nao impede", "70408", "8511200",
       "CONDOMINIO EDIFICIO SOL", true, true, true, ""},
      {"subclasse inexistente", "85111", "8511999", "CRECHE", false, false,
       false, "041"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // These shadow the fixture's members so each case starts with an empty table and empty
    // records.
    teste::BaseTemporaria base;
    teste::InteracaoTeste interacao;
    interacao.respostas = {c.resposta};
    M modelo(base.banco(), base.dados().referencias(), interacao,
             Pedido(c.antigo, c.razao));
    ASSERT_TRUE(modelo.Define(c.novo));
    EXPECT_EQ(modelo.Grava(), c.gravou);
    EXPECT_EQ(interacao.perguntas.size(), c.perguntou ? 1u : 0u);
    if (c.perguntou) {
      EXPECT_EQ(interacao.perguntas[0], kPerguntaDePara);
    }
    // Cancelado is true exactly when nothing was stored.
    EXPECT_EQ(modelo.Cancelado(), !c.gravou);
    auto linhas = LeTodas(base.banco(), "QUVESTABCNAE");
    ASSERT_EQ(linhas.size(), c.gravou ? 1u : 0u);
    if (c.gravou) {
      EXPECT_EQ(modelo.Escolhido(), c.novo);
      EXPECT_EQ(TextoDe(linhas[0]["CNAE11"]), c.antigo);
      EXPECT_EQ(TextoDe(linhas[0]["CNAE20"]), c.novo);
      EXPECT_EQ(TextoDe(linhas[0]["TIPOIDENTIFICADORESTAB"]), "1");
      EXPECT_EQ(TextoDe(linhas[0]["IDENTIFICADORESTAB"]), "11222333000181");
    }
    if (*c.mensagem) {
      ASSERT_EQ(interacao.mensagens.size(), 1u);
      EXPECT_EQ(interacao.mensagens[0].substr(0, 3), c.mensagem);
    } else {
      EXPECT_TRUE(interacao.mensagens.empty());
    }
  }
}

// Answering No to the correspondence question clears the code, disables Gravar and returns the
// focus to the code field.
TEST_F(ReclassificacaoTest, RecusaDaCorrespondenciaLimpaOCodigoEVoltaAoCampo) {
  M modelo(base.banco(), base.dados().referencias(), interacao,
           Pedido("52116"));
  modelo.Define("8511200");
  EXPECT_FALSE(modelo.Grava());
  EXPECT_EQ(modelo.Codigo(), "");
  EXPECT_FALSE(modelo.GravarHabilitado());
  EXPECT_EQ(interacao.focos, std::vector<std::string>{M::kDbeCNAE});
}

// Gravar is enabled only at seven digits; Define rejects eight digits or a non-digit and keeps the
// code it had.
TEST_F(ReclassificacaoTest, GravarSoComSeteDigitos) {
  M modelo(base.banco(), base.dados().referencias(), interacao,
           Pedido("52116"));
  EXPECT_FALSE(modelo.GravarHabilitado());
  EXPECT_TRUE(modelo.Define("471130"));
  EXPECT_FALSE(modelo.GravarHabilitado());
  EXPECT_TRUE(modelo.Define("4711302"));
  EXPECT_TRUE(modelo.GravarHabilitado());
  EXPECT_FALSE(modelo.Define("47113021"));
  EXPECT_FALSE(modelo.Define("4711-30"));
  EXPECT_EQ(modelo.Codigo(), "4711302");
  // Both descriptions come from the reference tables: the new subclass and the declared old class.
  EXPECT_EQ(modelo.DescricaoNova().substr(0, 20), "COMERCIO VAREJISTA D");
  EXPECT_EQ(modelo.DescricaoDeclarada().substr(0, 20), "COMERCIO VAR. DE MER");
}

// Leaving toward Cancel or Help skips the check; toward Gravar, an invalid code gives error 041
// and refocuses the field, and a valid one lets the focus go.
TEST_F(ReclassificacaoTest, SaidaDoCampoCriticaSalvoParaCancelarEAjuda) {
  M modelo(base.banco(), base.dados().referencias(), interacao,
           Pedido("52116"));
  modelo.Define("5211600");  // a CNAE 1.x class is not accepted here
  EXPECT_TRUE(modelo.Sai(M::kBtnCancelar));
  EXPECT_TRUE(modelo.Sai(M::kBtnAjuda));
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_FALSE(modelo.Sai(M::kBtnGravar));
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro);
  EXPECT_EQ(interacao.mensagens[0].substr(0, 3), "041");
  EXPECT_EQ(interacao.focos, std::vector<std::string>{M::kDbeCNAE});
  modelo.Define("4711302");
  EXPECT_TRUE(modelo.Sai(M::kBtnGravar));
}

TEST_F(ReclassificacaoTest, ConsultaEscreveOCodigoEFocaGravar) {
  M modelo(base.banco(), base.dados().referencias(), interacao,
           Pedido("52116"));
  // With no code chosen, the lookup fails and moves no focus.
  EXPECT_FALSE(modelo.ConsultaCNAE());
  EXPECT_TRUE(interacao.focos.empty());
  interacao.codigoEscolhido = "4711302";  // the lookup's answer
  EXPECT_TRUE(modelo.ConsultaCNAE());
  EXPECT_EQ(modelo.Codigo(), "4711302");
  EXPECT_EQ(interacao.focos, std::vector<std::string>{M::kBtnGravar});
}

// Cancelling shows an attention message and stores nothing, even with a valid code defined.
TEST_F(ReclassificacaoTest, CancelarAvisaENaoGuardaNada) {
  M modelo(base.banco(), base.dados().referencias(), interacao,
           Pedido("52116"));
  modelo.Define("4711302");
  modelo.Cancela();
  EXPECT_TRUE(modelo.Cancelado());
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Atencao);
  EXPECT_EQ(interacao.mensagens[0], "Análise do arquivo cancelada."_cp);
  EXPECT_TRUE(Lembradas().empty());
}

// The analyser stores the code the window handed back once more: the
// establishment keeps one row per old class, with the last code.
TEST_F(ReclassificacaoTest, GravarDeNovoAtualizaALinhaDoEstabelecimento) {
  // The same type, identifier and old class update the existing row, while another establishment
  // gets its own, so two rows remain.
  GravaReclassificacao(base.banco(), "1", "11222333000181", "52116", "4711301");
  GravaReclassificacao(base.banco(), "1", "11222333000181", "52116", "4711302");
  GravaReclassificacao(base.banco(), "2", "00123456789012", "52116", "4711301");
  auto linhas = Lembradas();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(BuscaReclassificacao(base.banco(), "1", "11222333000181", "52116"),
            "4711302");
  EXPECT_EQ(BuscaReclassificacao(base.banco(), "2", "00123456789012", "52116"),
            "4711301");
}

}  // namespace
}  // namespace quv
