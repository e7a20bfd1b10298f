#include "rules/contagem_admdes.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

// Counts a movement of establishment 1/11222333000181.
int Conta(ListaContaAdmDes& lista, const std::string& pis,
          const std::string& cbo, const std::string& tipoMov,
          const std::string& sequencia, bool substitui = false) {
  return ContaAdmDes("1", "11222333000181", pis, substitui, lista, sequencia,
                     cbo, tipoMov);
}

TEST(ContaAdmDes, DuasAdmissoesSemDemissao) {
  ListaContaAdmDes lista;
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "20", "000003"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "411005", "20", "000004"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "35", "000005"), 195);
}

TEST(ContaAdmDes, SaldoDosTotaisNaoDaSequencia) {
  ListaContaAdmDes lista;
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "31", "000003"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "10", "000004"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "32", "000005"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "70", "000006"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "25", "000007"), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "20", "000008"), 195);
}

TEST(ContaAdmDes, SubstituicaoDesfazOutroTipo) {
  ListaContaAdmDes semSubstituir, substituindo;
  for (auto* lista : {&semSubstituir, &substituindo}) {
    Conta(*lista, "12345678900", "252105", "20", "000003");
    Conta(*lista, "12345678900", "252105", "31", "000004");
  }
  EXPECT_EQ(Conta(semSubstituir, "12345678900", "252105", "20", "000005"), 0);
  EXPECT_EQ(Conta(substituindo, "12345678900", "252105", "20", "000005", true),
            195);
}

TEST(ContaAdmDes, PISZeradoNaoConta) {
  ListaContaAdmDes lista;
  EXPECT_EQ(Conta(lista, "00000000000", "252105", "10", "000003"), 0);
  EXPECT_EQ(Conta(lista, "00000000000", "252105", "10", "000004"), 0);
  EXPECT_TRUE(lista.empty());
}

TEST(ListaAdmDes, ContadoresDesequilibradosEmOrdemDeChave) {
  ListaContaAdmDes lista;
  for (const char* sequencia : {"000003", "000004", "000005"})
    Conta(lista, "20000000000", "717020", "31", sequencia);
  Conta(lista, "10000000000", "252105", "20", "000006");
  Conta(lista, "10000000000", "252105", "20", "000007");
  Conta(lista, "10000000000", "411005", "20", "000008");

  std::vector<ErroAdmDes> erros = ListaAdmDes(lista);
  ASSERT_EQ(erros.size(), 2u);
  EXPECT_EQ(erros[0].sequencia, "000006");
  EXPECT_EQ(erros[0].texto,
            "CBO: 252105 - Total de Admissões: 2 - Total de Demissões: 0"_cp);
  EXPECT_EQ(erros[1].sequencia, "000003");
  EXPECT_EQ(erros[1].texto,
            "CBO: 717020 - Total de Admissões: 0 - Total de Demissões: 3"_cp);
  EXPECT_TRUE(lista.empty());
}

}  // namespace
}  // namespace quv
