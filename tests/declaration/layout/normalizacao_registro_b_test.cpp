/*
 * Checks NormalizaRegistroB against a reference that reads the line into a RegistroB, trims and
 * zero-fills each numeric field to its width at this record length, strips accents from the
 * company name, address and district, and rebuilds the line with MontaRegistroB. Every replacement
 * in the table is tried under both lengths, and a line cut at 90 characters as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/texto.h"
#include "declaration/arquivo_teste.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {
namespace {

namespace b = registro_b;

// The normalisation of a record B written as a record of fields: each
// value read, trimmed and zero-filled or made plain, and the record built
// again. What the normalisation in the line must give.
std::string NormalizaCampoACampo(const std::string& linha,
                                 std::size_t tamanho) {
  RegistroB r = LeRegistroB(linha, tamanho);
  // A width of 0 leaves the value as read; otherwise it is trimmed and padded with '0' on the
  // left, so "  12 " in a width-5 field becomes "00012".
  const auto zeros = [tamanho](std::string& valor, Campo campo) {
    const std::size_t largura = FaixaDe(campo, tamanho).largura;
    if (largura > 0) valor = PreencheEsquerda(Apara(valor), '0', largura);
  };
  zeros(r.tipoIdentificador, b::kTipoIdentificador);
  zeros(r.identificador, b::kIdentificador);
  zeros(r.sequencia, b::kSequencia);
  zeros(r.primeiraDeclaracao, b::kPrimeiraDeclaracao);
  zeros(r.alteracao, b::kAlteracao);
  zeros(r.cep, b::kCep);
  zeros(r.estoqueInicial, b::kEstoqueInicial);
  zeros(r.porte, b::kPorte);
  zeros(r.cnae, b::kCnae);
  zeros(r.ddd, b::kDdd);
  zeros(r.telefone, b::kTelefone);
  // The old class field is zero-filled only when the length is the old layout's.
  if (LayoutAntigo(tamanho)) zeros(r.classeAntiga, b::kClasseAntiga);
  RemoveAcentos(r.razaoSocial);
  RemoveAcentos(r.endereco);
  RemoveAcentos(r.bairro);
  return MontaRegistroB(r, tamanho);
}

TEST(NormalizacaoRegistroB, ComoCampoACampoNosDoisLayouts) {
  const std::vector<teste::TrocaNaLinha> trocas = {
      {"como gerado", 1, "B"},
      {"tipo trocado", 1, "b"},
      {"identificador com brancos", 3, " 1222333000181"},
      {"sequência curta", 17, "  12 "},
      {"números em branco", 22, "          "},
      {"letras num número", 24, "0A1 "},
      {"controle no fim de um número", 30, "9\x01"},
      {"razão social com acentos", 36, "  Padaria S\xe3o Jo\xe3o\t LTDA"},
      {"endereço em branco", 76, std::string(40, ' ')},
      {"bairro de bytes altos", 116, "\x80\x9f\xff\xb4\xaa CENTRO"},
      {"fora dos campos e no fim", 200, "lixo\xe7 fora \x01\x02"},
  };
  for (std::size_t tamanho : {kTamanhoAntigo, kTamanhoAtual}) {
    teste::ArquivoTeste arquivo;
    // The base line is built from the first establishment of the test file and then altered per
    // case.
    const std::string base =
        MontaRegistroB(arquivo.estabelecimentos[0], tamanho);
    for (const teste::TrocaNaLinha& troca : trocas) {
      SCOPED_TRACE(std::string(troca.nome) + " em " + std::to_string(tamanho));
      const std::string linha = teste::Trocado(base, troca);
      EXPECT_EQ(NormalizaRegistroB(linha, tamanho),
                NormalizaCampoACampo(linha, tamanho));
    }
    // Cut at 90 characters, the line ends inside the record, and both normalisations must still
    // agree on what is missing.
    SCOPED_TRACE("linha curta em " + std::to_string(tamanho));
    const std::string curta = base.substr(0, 90);
    EXPECT_EQ(NormalizaRegistroB(curta, tamanho),
              NormalizaCampoACampo(curta, tamanho));
  }
}

}  // namespace
}  // namespace quv
