/*
 * Tests quvcli's check-digit command "verificar-dv" and its table lookup "codigo" by comparing the
 * whole standard output and the exit status. The status is 0 for a valid number or a found code, 1
 * for an invalid number or no match, and 3 for wrong arguments. Confere runs a list of cases in
 * order against one BaseTemporaria shared by the whole list. When a check fails, it reports the
 * command line rebuilt from the case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/quvcli_teste.h"

namespace quv {
namespace {

using teste::RodaQuvcli;

// One command line with the exact status and standard output it must produce; the standard error
// is only shown on failure.
struct CasoCli {
  std::vector<std::string> argumentos;
  int status;
  std::string saida;  // expected standard output, whole
};

void Confere(const std::vector<CasoCli>& casos) {
  teste::BaseTemporaria base;
  for (const auto& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos);
    // The command line is rebuilt with spaces for the failure messages; an empty case gives an
    // empty description.
    std::string descricao = caso.argumentos.empty() ? "" : caso.argumentos[0];
    for (std::size_t i = 1; i < caso.argumentos.size(); ++i)
      descricao += " " + caso.argumentos[i];
    EXPECT_EQ(r.status, caso.status) << descricao << "\n" << r.erro;
    EXPECT_EQ(r.saida, caso.saida) << descricao;
  }
}

// A wrong number prints the verdict line followed by a line with the numbered message that
// explains it.
TEST(QuvcliVerificarDV, RespostasDaFerramenta) {
  Confere({
      {{"verificar-dv", "cnpj", "11.222.333/0001-81"},
       0,
       "Dígito Verificador OK\n"},
      {{"verificar-dv", "cnpj", "191"}, 0, "Dígito Verificador OK\n"},
      {{"verificar-dv", "cnpj", "00000000000190"},
       1,
       "Dígito Verificador Errado\n024 - CNPJ/CEI com dígito verificador "
       "inválido\n"},
      {{"verificar-dv", "cnpj", "11222333000000"},
       1,
       "Dígito Verificador Errado\n"
       "144 - CNPJ inválido ou dados incompatíveis com o CNPJ informado\n"},
      {{"verificar-dv", "cpf", "000.000.000-00"}, 0, "Dígito Verificador OK\n"},
      {{"verificar-dv", "pis", "12000000080"},
       1,
       "Este Número não é PIS/PASEP\n"
       "149 - Número informado não é um PIS/PASEP válido\n"},
      {{"verificar-dv", "pis", "10900000000"},
       1,
       "Dígito Verificador Errado\n"
       "063 - PIS/PASEP inexistente: três primeiros dígitos inválidos\n"},
      {{"verificar-dv", "cep", "01001-000"}, 0, "Código de CEP Correto\n"},
      {{"verificar-dv", "cep", "10000100"},
       1,
       "Código de CEP Inválido\n036 - CEP inexistente\n"},
  });
}

TEST(QuvcliCodigo, DescricoesDasTabelas) {
  Confere({
      {{"codigo", "cbo", "252105"}, 0, "ADMINISTRADOR\n"},
      {{"codigo", "CBO", "999999"}, 1, "CBO2000 não encontrado.\n"},
      {{"codigo", "uf", "sp"}, 0, "SAO PAULO\n"},
      {{"codigo", "cnae", "8112500"}, 0, "CONDOMINIOS PREDIAIS\n"},
      {{"codigo", "cnae", "6201500"}, 1, "CNAE não encontrado.\n"},
  });
}

// The search of the lookup windows: the description anywhere, accents and
// case ignored, the code as its beginning.
TEST(QuvcliCodigo, BuscaPelaDescricao) {
  Confere({
      {{"codigo", "uf", "--descricao", "Paraná"}, 0, "PR       PARANA\n"},
      {{"codigo", "uf", "--descricao=para"},
       0,
       "PA       PARA\nPB       PARAIBA\nPR       PARANA\n"},
      {{"codigo", "cbo", "--descricao", "açougueiro"},
       0,
       "848510   ACOUGUEIRO\n"},
      {{"codigo", "cnae", "81", "--descricao", "Condomínios"},
       0,
       "8111700  SERVICOS COMBINADOS PARA APOIO A EDIFICIOS, EXCETO "
       "CONDOMINIOS PREDIAIS\n8112500  CONDOMINIOS PREDIAIS\n"},
      {{"codigo", "cbo", "--descricao", "nenhuma ocupação assim"},
       1,
       "CBO2000 não encontrado.\n"},
      {{"codigo", "cbo", "848510", "--json"},
       0,
       "{\"tabela\":\"cbo\",\"codigos\":[{\"codigo\":\"848510\","
       "\"descricao\":\"ACOUGUEIRO\"}]}\n"},
      {{"codigo", "uf", "--descricao", "XX", "--json"},
       1,
       "{\"tabela\":\"uf\",\"codigos\":[]}\n"},
  });
}

// The codes a movement may not use, as the list the CBO check opens.
TEST(QuvcliCodigo, CodigosNaoPermitidos) {
  teste::BaseTemporaria base;
  auto r = RodaQuvcli(base, {"codigo", "cbo", "--nao-permitidos"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_TRUE(r.saida.starts_with("010105   OFICIAL GENERAL DA AERONAUTICA\n"))
      << r.saida;
  // One code per line, so 65 newlines means 65 codes that a movement may not use.
  EXPECT_EQ(std::count(r.saida.begin(), r.saida.end(), '\n'), 65);
  r = RodaQuvcli(base, {"codigo", "cbo", "--nao-permitidos", "--json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.saida.starts_with(
      "{\"tabela\":\"cbo\",\"codigos\":[{\"codigo\":\"010105\","));
}

TEST(QuvcliUso, ArgumentosErradosSaemComTres) {
  teste::BaseTemporaria base;
  const std::vector<std::vector<std::string>> errados = {
      {},
      {"verificar-dv"},
      {"verificar-dv", "cnpj"},
      {"verificar-dv", "rg", "123"},
      {"verificar-dv", "cnpj", "..."},
      {"codigo", "cid", "1"},
      {"codigo"},
      {"codigo", "uf", "--nao-permitidos"},
      {"codigo", "cbo", "1", "--nao-permitidos"},
      {"codigo", "cbo", "--nao-permitidos", "--descricao", "A"},
      {"codigo", "uf", "--lista", "/tmp/uf.pdf", "--json"},
      {"codigo", "uf", "--descricao", "linha\nquebrada"},
      {"inexistente"},
  };
  // Each wrong line, even an empty one, must end with 3 and say why on the standard error.
  for (const auto& argumentos : errados) {
    auto r = RodaQuvcli(base, argumentos);
    EXPECT_EQ(r.status, 3) << (argumentos.empty() ? "" : argumentos[0]);
    EXPECT_FALSE(r.erro.empty());
  }
  // --help, alone or after a subcommand, prints the usage on the standard output and ends with 0.
  for (const std::vector<std::string>& ajuda :
       {std::vector<std::string>{"--help"},
        {"verificar-dv", "--help"},
        {"codigo", "--help"}}) {
    auto r = RodaQuvcli(base, ajuda);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.saida.find("Uso: quvcli"), std::string::npos);
  }
}

}  // namespace
}  // namespace quv
