#include <gtest/gtest.h>

#include "base/arquivos.h"
#include "cli/quvcli_teste.h"
#include "data/abertura.h"
#include "data/base_antiga_teste.h"
#include "data/paradox_teste.h"

namespace quv {
namespace {

using teste::RodaQuvcli;

std::size_t TabelasAnteriores(const teste::BaseTemporaria& base) {
  return ListaArquivos((base.pasta() / "*.DB").string()).size();
}

TEST(QuvcliAbertura, BaseDeVersaoPosteriorEhRecusada) {
  teste::BaseTemporaria base;
  base.banco().Executa("UPDATE QuvD00 SET Versao = ?", {"407"});
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(r.erro,
            "A versão do QUV foi atualizada com uma versão inferior.\n"
            "Execute a atualização com a versão 4.07 ou superior.\n");
}

TEST(QuvcliAbertura, ComandoAtualizaBaseDeVersaoAnterior) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(FechaBase(base.dados()));
  teste::CriaBaseAntiga(base.pasta(), 300);
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 0) << r.erro;
  Banco banco((base.pasta() / kArquivoBanco).string());
  EXPECT_EQ(banco.Escalar("SELECT Versao FROM QuvD00"), 406);
  EXPECT_EQ(teste::ColunasDe(banco, "QUVESTABCAD").count("NATJUR"), 1u);
}

TEST(QuvcliAbertura, TabelasAnterioresPedemAOpcaoRecuperar) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "205"));
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.saida, "");
  EXPECT_NE(r.erro.find("--recuperar sim"), std::string::npos) << r.erro;
  EXPECT_NE(r.erro.find("--recuperar nao"), std::string::npos) << r.erro;
  EXPECT_EQ(TabelasAnteriores(base), 5u);

  r = RodaQuvcli(base, {"codigo", "uf", "SP", "--recuperar", "talvez"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(TabelasAnteriores(base), 5u);

  r = RodaQuvcli(base, {"parametros", "--recuperar", "sim"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_NE(r.saida.find("DECLARANTE ANTIGO"), std::string::npos) << r.saida;
  EXPECT_EQ(TabelasAnteriores(base), 0u);
  EXPECT_EQ(base.banco().Escalar("SELECT Versao FROM QuvD00"), 406);
}

TEST(QuvcliAbertura, RecuperarNaoApagaAsTabelasAnteriores) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "205"));
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP", "--recuperar=nao"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "SAO PAULO\n");
  EXPECT_EQ(TabelasAnteriores(base), 0u);
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QUVESTABCAD"), 0);
}

}  // namespace
}  // namespace quv
