/*
 * Tests the counting of admissions and dismissals per key of establishment type and identifier,
 * PIS and CBO, and the listing of keys whose totals do not balance. ContaAdmDes adds each movement
 * to its key in a ListaContaAdmDes and returns 195 when the key's running totals refuse it, 0
 * otherwise. ListaAdmDes then turns each unbalanced key into an ErroAdmDes, in key order, carrying
 * the first record seen for that key. It leaves the list empty.
 */
#include "rules/contagem_admdes.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

// Counts a movement of establishment 1/11222333000181.
int Conta(ListaContaAdmDes& lista, const std::string& pis,
          const std::string& cbo, const std::string& tipoMov,
          std::size_t registro, bool substitui = false) {
  // Every movement counted through this helper belongs to the same establishment, so only PIS and
  // CBO split the keys.
  return ContaAdmDes("1", "11222333000181", pis, substitui, lista, registro,
                     cbo, tipoMov);
}

TEST(ContaAdmDes, DuasAdmissoesSemDemissao) {
  ListaContaAdmDes lista;
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "20", 3), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "411005", "20", 4), 0);
  // The type-20 admission under CBO 411005 is a different key, so it does not count here; the
  // type-35 movement is refused only because 252105 already holds an admission.
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "35", 5), 195);
}

TEST(ContaAdmDes, SaldoDosTotaisNaoDaSequencia) {
  ListaContaAdmDes lista;
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "31", 3), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "10", 4), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "32", 5), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "70", 6), 0);
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "25", 7), 0);
  // The verdict rests on the key's totals, not on the order in which its movements came: after
  // these five, a further type-20 admission is refused.
  EXPECT_EQ(Conta(lista, "12345678900", "252105", "20", 8), 195);
}

TEST(ContaAdmDes, SubstituicaoDesfazOutroTipo) {
  ListaContaAdmDes semSubstituir, substituindo;
  for (auto* lista : {&semSubstituir, &substituindo}) {
    Conta(*lista, "12345678900", "252105", "20", 3);
    Conta(*lista, "12345678900", "252105", "31", 4);
  }
  EXPECT_EQ(Conta(semSubstituir, "12345678900", "252105", "20", 5), 0);
  // The only difference between the two lists is the substitui flag, and with it the third
  // movement is refused as if the earlier dismissal no longer counted.
  EXPECT_EQ(Conta(substituindo, "12345678900", "252105", "20", 5, true), 195);
}

TEST(ContaAdmDes, PISZeradoNaoConta) {
  ListaContaAdmDes lista;
  EXPECT_EQ(Conta(lista, "00000000000", "252105", "10", 3), 0);
  EXPECT_EQ(Conta(lista, "00000000000", "252105", "10", 4), 0);
  // A PIS of all zeros creates no entry, so the same zero PIS twice is never refused or listed.
  EXPECT_TRUE(lista.empty());
}

TEST(ListaAdmDes, ContadoresDesequilibradosEmOrdemDeChave) {
  ListaContaAdmDes lista;
  for (std::size_t registro : {3, 4, 5})
    Conta(lista, "20000000000", "717020", "31", registro);
  Conta(lista, "10000000000", "252105", "20", 6);
  Conta(lista, "10000000000", "252105", "20", 7);
  // The single admission under 411005 balances and is left out; two admissions without a
  // dismissal, and three dismissals without an admission, are listed.
  Conta(lista, "10000000000", "411005", "20", 8);

  std::vector<ErroAdmDes> erros = ListaAdmDes(lista);
  ASSERT_EQ(erros.size(), 2u);
  // Keys sort by PIS before record number, so 10000000000 comes first even though its first record
  // is 6, not 3.
  EXPECT_EQ(erros[0].registro, 6u);
  EXPECT_EQ(erros[0].texto,
            "CBO: 252105 - Total de Admissões: 2 - Total de Demissões: 0"_cp);
  EXPECT_EQ(erros[1].registro, 3u);
  EXPECT_EQ(erros[1].texto,
            "CBO: 717020 - Total de Admissões: 0 - Total de Demissões: 3"_cp);
  EXPECT_TRUE(lista.empty());
}

// Keys of digits and keys of any other text (letters, blanks, other
// widths, as the movement register may give) count apart and come out in
// one key order.
TEST(ListaAdmDes, ChavesDeDigitosEDeTextoNumaOrdem) {
  const struct {
    const char* tipo;
    const char* identificador;
    const char* pis;
    const char* cbo;
  } chaves[] = {
      {"1", "11222333000181", "1200000001A", "252105"},
      {"1", "11222333000181", "12000000012", "252105"},
      {"1", "11222333000181", "12000000012", "25210"},
      {"1", "112223330001", "12000000012", "252105"},
      {"1", "11222333000181", " 2000000012", "252105"},
      {"2", "00000000000000", "99999999999", "999999"},
      {"0", "99999999999999", "99999999999", "999999"},
      {"1", "112223330A0181", "12000000012", "252105"},
      {"1", "11222333000181", "12000000012", "25A105"},
  };
  ListaContaAdmDes lista;
  // Each key is refused only on its second pass, which shows that no two of the nine keys merge.
  for (int vez = 0; vez < 2; ++vez)
    for (std::size_t i = 0; i < std::size(chaves); ++i) {
      const auto& k = chaves[i];
      EXPECT_EQ(ContaAdmDes(k.tipo, k.identificador, k.pis, false, lista, i,
                            k.cbo, "20"),
                vez == 0 ? 0 : 195)
          << i;
    }
  std::vector<std::string> ordem;
  for (const ErroAdmDes& erro : ListaAdmDes(lista))
    ordem.push_back(std::to_string(erro.registro) + ":" + erro.tipo +
                    erro.identificador + "|" + erro.pis);
  // The expected order is the byte order of type, identifier, PIS and CBO written one after
  // another. Type 0 comes first and type 2 last, and a blank sorts before a digit. The fields
  // reported come from that joined text, which is why key 3, whose identifier is short, reads
  // shifted.
  EXPECT_EQ(ordem, (std::vector<std::string>{
                       "6:099999999999999|99999999999",
                       "3:111222333000112|00000001225",
                       "4:111222333000181| 2000000012",
                       "2:111222333000181|12000000012",
                       "1:111222333000181|12000000012",
                       "8:111222333000181|12000000012",
                       "0:111222333000181|1200000001A",
                       "7:1112223330A0181|12000000012",
                       "5:200000000000000|99999999999",
                   }));
}

// Thousands of keys of one establishment, counted as the table grows: each
// key keeps its own counter, and a second admission of each is refused.
TEST(ListaAdmDes, MuitasChavesDeUmEstabelecimento) {
  constexpr int kChaves = 5000;
  ListaContaAdmDes lista;
  auto pis = [](int i) { return std::to_string(12000000000LL + i * 37LL); };
  for (int vez = 0; vez < 2; ++vez)
    for (int i = 0; i < kChaves; ++i) {
      // Each key is given to Antecipa, through ChaveDe, before it is counted; ChaveDe's result is
      // dereferenced, so these keys must yield one.
      lista.Antecipa(
          *ListaContaAdmDes::ChaveDe("1", "11222333000181", pis(i), "252105"));
      ASSERT_EQ(Conta(lista, pis(i), "252105", "20", i), vez == 0 ? 0 : 195)
          << i;
    }
  std::vector<ErroAdmDes> erros = ListaAdmDes(lista);
  ASSERT_EQ(erros.size(), static_cast<std::size_t>(kChaves));
  // The PIS values grow by 37 from 12000000000 and all keep 11 digits (the last is 12000184963),
  // so key order matches i order.
  EXPECT_EQ(erros.front().pis, pis(0));
  EXPECT_EQ(erros.back().pis, pis(kChaves - 1));
}

}  // namespace
}  // namespace quv
