/*
 * Checks that EstabelecimentoUnificado reads a record B into the same fields as the conversion's
 * EstabelecimentoDoRegistroB. Each record is built from the test file's first establishment, then
 * spoiled span by span with teste::Trocado, and the check runs in both layouts.
 */
#include "declaration/unificacao/unificacao_registro_b.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/arquivo_teste.h"
#include "declaration/conversao/conversao_tabelas.h"
#include "declaration/layout/layout.h"

namespace quv {
namespace {

// Fifteen fields in a fixed order, so vector equality compares them in pairs and a failure prints
// each reading in full.
std::vector<std::string> Campos(const EstabelecimentoConversao& e) {
  return {e.tipo,        e.identificador, e.primeiraDeclaracao,
          e.alteracao,   e.cep,           e.cnae,
          e.razaoSocial, e.endereco,      e.bairro,
          e.uf,          e.primeiroDia,   e.porte,
          e.ddd,         e.telefone,      e.email};
}

// Each entry gives a name, a 1-based position and the text written there: blanks inside and around
// values, accented and control bytes in the names, and short identifiers and codes.
const std::vector<teste::TrocaNaLinha> kTrocasB = {
    {"como gerado", 1, "B"},
    {"identificador curto", 2, " 1 22233300018 "},
    {"tipo em branco", 2, " "},
    {"CEP com brancos", 24, " 1001 00"},
    {"classe com brancos", 32, " 471 "},
    {"razão social com acentos", 37, "\t com\xe9rcio ? \xc7\xc3O "},
    {"endereço com controle", 77, "\x01RUA  A\x02"},
    {"bairro em branco", 117, std::string(20, ' ')},
    {"primeiro dia com brancos", 139, " 12  "},
    {"CNAE curto", 145, " 4711 "},
    {"DDD e telefone com brancos", 152, " 11 3222 333"},
    {"e-mail com brancos", 164, "  contato@x.com\x01 "},
};

// The unification's reading of a record B gives the conversion's
// establishment, in both layouts.
TEST(UnificacaoRegistroB, ComoAConversao) {
  for (std::size_t tamanho : {kTamanhoAntigo, kTamanhoAtual}) {
    teste::ArquivoTeste arquivo;
    const std::string base =
        MontaRegistroB(arquivo.estabelecimentos[0], tamanho);
    for (const teste::TrocaNaLinha& troca : kTrocasB) {
      SCOPED_TRACE(std::string(troca.nome) + " em " + std::to_string(tamanho));
      // The same spoiled line goes to both readers, so the only difference can come from how each
      // one trims, pads or filters.
      const std::string linha = teste::Trocado(base, troca);
      EXPECT_EQ(Campos(EstabelecimentoUnificado(linha, tamanho)),
                Campos(EstabelecimentoDoRegistroB(linha, tamanho)));
    }
  }
}

}  // namespace
}  // namespace quv
