#include "rules/consulta_codigo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/banco_teste.h"
#include "registers/tabela_consulta.h"

namespace quv {
namespace {

// The check of the main window and the chooser of a table show the same
// table, columns, mask and printed title, under their own captions.
TEST(ConsultaCodigo, FatosDasTabelas) {
  struct Caso {
    const char* nome;
    TabelaConsulta tabela;
    const char* banco;
    const char* mascara;
    const char* verificacao;
    const char* legendaVerificacao;
    const char* escolha;
    const char* legendaEscolha;
    std::string tituloLista;
  } casos[] = {
      {"CBO", TabelaConsulta::Cbo, "TABCBO2000", "999999;0;_", "Verificar CBO",
       "CBO2000", "Consulta CBO", "CBO", "RELAÇÃO DE CBO"_cp},
      {"cnae", TabelaConsulta::Cnae, "TABCNAE20", "9999999;0;_",
       "Verificar CNAE", "CNAE", "Consulta CNAE", "CNAE",
       "RELAÇÃO DA TABELA DE ATIVIDADES ECONÔMICA"_cp},
      {"Uf", TabelaConsulta::Uf, "TABUF", ">ll;0;_", "Verificar UF", "UF",
       "Consulta UF", "UF", "RELAÇÃO DA TABELA DE UNIDADES DE FEDERAÇÃO"_cp},
  };
  for (const auto& caso : casos) {
    ASSERT_EQ(TabelaDeConsulta(caso.nome), caso.tabela) << caso.nome;
    ConsultaCodigo verificacao = ConsultaDeVerificacao(caso.tabela);
    ConsultaCodigo escolha = ConsultaDeEscolha(caso.tabela, "12");
    for (const ConsultaCodigo* c : {&verificacao, &escolha}) {
      EXPECT_EQ(c->tabela, caso.banco);
      EXPECT_EQ(c->mascara, caso.mascara);
      ASSERT_EQ(c->titulosRelatorio.size(), 3u);
      EXPECT_EQ(c->titulosRelatorio[1], caso.tituloLista);
    }
    EXPECT_EQ(verificacao.titulo, caso.verificacao);
    EXPECT_EQ(verificacao.legendaCodigo, caso.legendaVerificacao);
    EXPECT_EQ(LegendaCodigo(caso.tabela), caso.legendaVerificacao);
    EXPECT_EQ(escolha.titulo, caso.escolha);
    EXPECT_EQ(escolha.legendaCodigo, caso.legendaEscolha);
    EXPECT_EQ(escolha.codigoInicial, "12");
  }
  EXPECT_EQ(TabelaDeConsulta("cep"), std::nullopt);
}

std::vector<std::string> Codigos(const std::vector<LinhaConsulta>& linhas) {
  std::vector<std::string> codigos;
  for (const auto& linha : linhas) codigos.emplace_back(linha.codigo);
  return codigos;
}

// The printed list: the codes beginning with the typed code as the code
// field takes it, in order, never a CNAE code flagged "1".
TEST(ConsultaCodigo, LinhasDaLista) {
  teste::BaseTemporaria base;
  EXPECT_EQ(Codigos(LinhasDaLista(base.banco(), TabelaConsulta::Cnae, "4713")),
            (std::vector<std::string>{"4713002", "4713004", "4713005"}));
  EXPECT_EQ(
      Codigos(LinhasDaLista(base.banco(), TabelaConsulta::Cnae, "47.13-0")),
      (std::vector<std::string>{"4713002", "4713004", "4713005"}));
  EXPECT_EQ(Codigos(LinhasDaLista(base.banco(), TabelaConsulta::Uf, " s")),
            (std::vector<std::string>{"SC", "SE", "SP"}));
  EXPECT_EQ(LinhasDaLista(base.banco(), TabelaConsulta::Uf, "").size(), 27u);
  EXPECT_TRUE(LinhasDaLista(base.banco(), TabelaConsulta::Cbo, "X").empty());
}

// After a search the list stays on the row the user was on, when listed.
TEST(ConsultaCodigo, LinhaCorrente) {
  const std::vector<LinhaConsulta> ufs = {{"MG", "MINAS GERAIS", ""},
                                          {"SC", "SANTA CATARINA", ""}};
  const struct {
    const char* codigo;
    int linha;
  } casos[] = {{"SC", 1}, {"MG", 0}, {"ZZ", 0}, {"", 0}, {"  ", 0}};
  for (const auto& caso : casos)
    EXPECT_EQ(LinhaCorrente(ufs, caso.codigo), caso.linha) << caso.codigo;
  EXPECT_EQ(LinhaCorrente({}, "MG"), -1);
}

}  // namespace
}  // namespace quv
