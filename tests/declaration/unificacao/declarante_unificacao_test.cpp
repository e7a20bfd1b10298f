/*
 * Tests ConfirmaDeclaranteUnificacao against a temporary database holding the test declarant and
 * one registered establishment with the same identifier. Each test replaces the dadosRegA callback
 * of the test interaction to play the user's answer: it may edit the shown block, mark it altered,
 * and confirm or refuse. The tests then read QuvD00 and QUVESTABCAD back. A change is written only
 * when the block is both confirmed and marked altered. A changed identifier never rekeys the
 * establishment row.
 */
#include "declaration/unificacao/declarante_unificacao.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "data/linha_tabela.h"
#include "declaration/arquivo_teste.h"
#include "interacao_teste.h"

namespace quv {
namespace {

// Must equal the identifier that PreparaDeclarante writes, because the establishment row inserted
// below is matched to the declarant through it.
const std::string kDeclarante = "11222333000181";  // of PreparaDeclarante
const std::string kOutro = "11444777000161";

struct Declaracao {
  teste::BaseTemporaria base;
  teste::InteracaoTeste interacao;

  Declaracao() {
    teste::PreparaDeclarante(base.banco());
    // This establishment row shares the declarant's identifier, so an altered declarant can be
    // seen rewriting its name and telephone too.
    InsereLinha(base.banco(), "QUVESTABCAD",
                {{"NUMREG", std::int64_t{1}},
                 {"TIPOIDENTIFICADOR", "1"},
                 {"IDENTIFICADOR", kDeclarante},
                 {"RAZAOSOCIAL", "EMPRESA MODELO LTDA"},
                 {"ENDERECO", "RUA DAS FLORES 10"},
                 {"CEP", "01001000"},
                 {"UF", "SP"}});
  }

  // A text column of the single row the query selects; nullopt for NULL.
  std::optional<std::string> Texto(const std::string& sql) {
    Comando consulta(base.banco(), sql);
    EXPECT_TRUE(consulta.Proxima()) << sql;
    if (consulta.Nulo(0)) return std::nullopt;
    return consulta.Texto(0);
  }
};

TEST(DeclaranteUnificacao, MostraODeclaranteENaoGravaSemConfirmar) {
  Declaracao d;
  // The callback edits the block and marks it altered but returns false. The refusal must win, so
  // nothing is written and the call returns false.
  d.interacao.dadosRegA = [](BlocoDeclarante& bloco) {
    bloco.razaoSocial = "IGNORADA";
    bloco.alterado = true;
    return false;
  };

  EXPECT_FALSE(ConfirmaDeclaranteUnificacao(d.base.banco(), d.interacao));

  EXPECT_EQ(d.interacao.tituloRegA, "Confirma Dados do Registro \"A\"");
  EXPECT_EQ(d.interacao.mensagemRegA,
            "Os registros \"A\" dos arquivos unificados serão ignorados. "
            "Após a unificação será gerado novo registro \"A\", com os "_cp
            "dados do Autorizado cadastrados no Aplicativo e que estão "_cp
            "listados abaixo."_cp);
  ASSERT_EQ(d.interacao.blocosRegA.size(), 1u);
  const BlocoDeclarante& mostrado = d.interacao.blocosRegA[0];
  EXPECT_EQ(mostrado.tipo, "1");
  EXPECT_EQ(mostrado.identificador, kDeclarante);
  EXPECT_EQ(mostrado.razaoSocial, "EMPRESA MODELO LTDA");
  EXPECT_EQ(mostrado.contato.contato, "JOAO PEREIRA");
  EXPECT_EQ(mostrado.contato.email, "joao@empresa.com.br");
  EXPECT_EQ(mostrado.contato.cep, "01001000");
  // The stored name is still there, not "IGNORADA".
  EXPECT_EQ(d.Texto("SELECT RazaoSoc FROM QuvD00"), "EMPRESA MODELO LTDA");
}

TEST(DeclaranteUnificacao, ConfirmadoSemAlterarNadaGrava) {
  Declaracao d;
  // Confirmed, but alterado is left false: the edit is not written, although the call still
  // returns true.
  d.interacao.dadosRegA = [](BlocoDeclarante& bloco) {
    bloco.razaoSocial = "NAO ALTERADA";
    return true;
  };
  EXPECT_TRUE(ConfirmaDeclaranteUnificacao(d.base.banco(), d.interacao));
  EXPECT_EQ(d.Texto("SELECT RazaoSoc FROM QuvD00"), "EMPRESA MODELO LTDA");
}

TEST(DeclaranteUnificacao, AlteracaoGravaODeclaranteEOEstabelecimento) {
  Declaracao d;
  d.interacao.dadosRegA = [](BlocoDeclarante& bloco) {
    bloco.razaoSocial = "NOVA RAZAO";
    // A blank extension must end up as NULL in QuvD00, not as a blank string.
    bloco.contato.ramal = " ";
    bloco.contato.telefone = "55556666";
    bloco.alterado = true;
    return true;
  };

  EXPECT_TRUE(ConfirmaDeclaranteUnificacao(d.base.banco(), d.interacao));

  EXPECT_EQ(d.Texto("SELECT RazaoSoc FROM QuvD00"), "NOVA RAZAO");
  EXPECT_EQ(d.Texto("SELECT Telefone FROM QuvD00"), "55556666");
  EXPECT_EQ(d.Texto("SELECT Ramal FROM QuvD00"), std::nullopt);
  // The establishment keyed by the declarant's identifier receives the new name and telephone as
  // well.
  EXPECT_EQ(d.Texto("SELECT RAZAOSOCIAL || '|' || TELEFONE FROM QUVESTABCAD "
                    "WHERE IDENTIFICADOR = '" +
                    kDeclarante + "'"),
            "NOVA RAZAO|55556666");
}

// A new identifier is the declarant's own: the establishment registered
// under the old one keeps its key and its data.
TEST(DeclaranteUnificacao, OutroIdentificadorNaoReescreveAChave) {
  Declaracao d;
  d.interacao.dadosRegA = [](BlocoDeclarante& bloco) {
    bloco.identificador = kOutro;
    bloco.razaoSocial = "OUTRA EMPRESA";
    bloco.alterado = true;
    return true;
  };

  EXPECT_TRUE(ConfirmaDeclaranteUnificacao(d.base.banco(), d.interacao));

  EXPECT_EQ(d.Texto("SELECT Identificador FROM QuvD00"), kOutro);
  EXPECT_EQ(d.Texto("SELECT TIPOIDENTIFICADOR || IDENTIFICADOR || '|' || "
                    "RAZAOSOCIAL FROM QUVESTABCAD"),
            "1" + kDeclarante + "|EMPRESA MODELO LTDA");
  // Still a single row, so the new identifier neither adds an establishment nor moves the old one.
  EXPECT_EQ(d.base.banco().Escalar("SELECT COUNT(*) FROM QUVESTABCAD"), 1);
}

}  // namespace
}  // namespace quv
