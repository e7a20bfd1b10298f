/*
 * Tests that DeclaranteIncompleto reads the declarant row in a temporary base and flags any
 * required field left blank. They also test that MontaApresentacao returns five fixed paragraphs
 * and takes its two links from the configuration.
 */
#include "params/apresentacao.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"

namespace quv {
namespace {

TEST(Apresentacao, QualquerDosDezCamposEmBrancoTornaODeclaranteIncompleto) {
  teste::BaseTemporaria base;
  EXPECT_TRUE(DeclaranteIncompleto(base.banco())) << "base nova";
  // Fills every required field. E-mail and ramal are left empty because they do not count as
  // required.
  base.banco().Executa(
      "UPDATE QuvD00 SET Competencia = 201002, TpIdent = '1', "
      "Identificador = '11222333000181', RazaoSoc = 'PAPELARIA', "
      "Endereco = 'RUA A, 1', Cep = '01001000', Uf = 'SP', DDD = '0011', "
      "Telefone = '33334444', Contato = 'ANA PAULA', E_Mail = '', Ramal = ''");
  EXPECT_FALSE(DeclaranteIncompleto(base.banco()));
  for (const char* coluna : {"TpIdent", "Identificador", "RazaoSoc", "Endereco",
                             "Cep", "Uf", "DDD", "Telefone", "Contato"}) {
    // Each column's blanking runs inside its own Transacao, scoped to one iteration of the loop.
    Transacao desfaz(base.banco());
    // A single space counts as blank.
    base.banco().Executa(std::string("UPDATE QuvD00 SET ") + coluna + " = ' '");
    EXPECT_TRUE(DeclaranteIncompleto(base.banco())) << coluna;
  }
  // A NULL month also makes the declarant incomplete.
  base.banco().Executa("UPDATE QuvD00 SET Competencia = NULL");
  EXPECT_TRUE(DeclaranteIncompleto(base.banco()));
}

TEST(Apresentacao, ParagrafosFixosELinksDaConfiguracao) {
  Configuracao configuracao;
  configuracao.paginaInformacao2 = "https://outra.test";
  TextosApresentacao textos = MontaApresentacao(configuracao);
  ASSERT_EQ(textos.paragrafos.size(), 5u);
  EXPECT_EQ(textos.paragrafos[1],
            "Evite multas entregando sua declaração ao DOVRA até dia "_cp
            "7 do mês subsequente."_cp);
  EXPECT_EQ(textos.paragrafos[2],
            "Para  cadastrar  as admissões e/ou desligamentos  utilize "_cp
            "o  módulo  GERADOR  do Menu."_cp);
  EXPECT_EQ(textos.paragrafos[3],
            "Se  possuir  sistema  de  Folha   de  Pagamento    "
            "Informatizado,   utilize  o   módulo ANALISADOR para "_cp
            "validação do arquivo DOVRA ou ACERTO."_cp);
  EXPECT_EQ(textos.link1, configuracao.paginaInformacao1);
  EXPECT_EQ(textos.link2, "https://outra.test");
}

}  // namespace
}  // namespace quv
