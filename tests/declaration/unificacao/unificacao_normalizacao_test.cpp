/*
 * Checks that the unification's normalisation of movement records gives the same result as the
 * analyser's, which serves as the reference. It also checks the same agreement between the
 * unification's reading of record B and the conversion's reading. Each case builds a record with
 * the test helpers, overwrites a span with awkward bytes through Trocado, and runs both versions
 * on copies of the same line. The results are compared in both layouts.
 */
#include "declaration/unificacao/unificacao_normalizacao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declaration/arquivo_teste.h"
#include "declaration/conversao/conversao_tabelas.h"
#include "declaration/layout/layout.h"
#include "declaration/unificacao/unificacao_registro_b.h"

namespace quv {
namespace {

// A text written over a record from a position (1-based); what passes the
// line's end is dropped.
struct Troca {
  const char* nome;
  std::size_t posicao;
  std::string texto;
};

// The line keeps its length. For example, position 10 with "abcde" on a 12-byte line gives inicio
// 9, and only "abc" replaces the last 3 bytes. A position at or past the end returns the line
// unchanged.
std::string Trocado(std::string linha, const Troca& troca) {
  const std::size_t inicio = troca.posicao - 1;
  if (inicio >= linha.size()) return linha;
  linha.replace(inicio, std::min(troca.texto.size(), linha.size() - inicio),
                troca.texto.substr(0, linha.size() - inicio));
  return linha;
}

// Spans over numbers, the name, CBO, competência of correction, filler, bytes outside the fields
// and the line's end. They mix blanks, letters, control bytes and bytes above ASCII, and the same
// positions are used in both layouts.
const std::vector<Troca> kTrocasMovimento = {
    {"como gerado", 1, "C"},
    {"números com brancos", 22, " 1200000001 "},
    {"letras num número", 34, "1A0119 0"},
    {"controle no fim de um número", 56, "4\x01"},
    {"tudo branco num número", 58, "        "},
    {"nome com acentos e tabulação", 70, "\tJos\xe9 Concei\xe7\xe3o ?!"},
    {"nome com brancos antes", 70, "   MARIA"},
    {"nome com controle no fim", 70,
     std::string("ANA") + std::string(36, ' ') + "\x02"},
    {"nome em branco", 70, std::string(40, ' ')},
    {"nome de bytes altos", 70, "\x80\x9f\xff\xb4\xaa MARIA"},
    {"CBO em branco", 131, "      "},
    {"CBO curto", 131, "  2521"},
    {"competência do acerto com brancos", 123, " 1 011"},
    {"enchimento com letras", 44, "abcd"},
    {"fora dos campos", 150, "lixo\xe7 fora"},
    {"fim da linha", 230, "\x01\x02 abc"},
};

// The unification's normalisation of records C and X gives what the
// analyser's gives, in both layouts.
TEST(UnificacaoNormalizacao, ComoANormalizacaoDoAnalisador) {
  for (std::size_t tamanho : {kTamanhoAntigo, kTamanhoAtual}) {
    const std::string base = MontaMovimento(teste::AdmissaoTeste(), tamanho);
    for (const Troca& troca : kTrocasMovimento) {
      SCOPED_TRACE(std::string(troca.nome) + " em " + std::to_string(tamanho));
      std::string esperada = Trocado(base, troca);
      std::string obtida = esperada;
      // The analyser's in-place normalisation gives the expected line, and the unified one must
      // match it byte for byte.
      NormalizaMovimentoNoLugar(esperada, tamanho);
      NormalizaMovimentoUnificado(obtida, tamanho);
      EXPECT_EQ(obtida, esperada);
    }
  }
}

// Every byte, at the start, in the middle, on both sides of a word boundary
// among the blanks after the name and at its end.
TEST(UnificacaoNormalizacao, CadaByteDoNome) {
  const std::string base =
      MontaMovimento(teste::AdmissaoTeste(), kTamanhoAtual);
  // Each of the 256 byte values is tried at each of five positions, which makes 1280 comparisons
  // per run.
  for (int byte = 0; byte < 256; ++byte)
    for (std::size_t posicao : {70, 75, 101, 102, 109}) {
      SCOPED_TRACE(std::to_string(byte) + " em " + std::to_string(posicao));
      std::string esperada = base;
      esperada[posicao - 1] = static_cast<char>(byte);
      std::string obtida = esperada;
      NormalizaMovimentoNoLugar(esperada, kTamanhoAtual);
      NormalizaMovimentoUnificado(obtida, kTamanhoAtual);
      EXPECT_EQ(obtida, esperada);
    }
}

// Lists the fields in a fixed order, so comparing the vectors compares the two readings field by
// field and a failure prints both sides.
std::vector<std::string> Campos(const EstabelecimentoConversao& e) {
  return {e.tipo,        e.identificador, e.primeiraDeclaracao,
          e.alteracao,   e.cep,           e.cnae,
          e.razaoSocial, e.endereco,      e.bairro,
          e.uf,          e.primeiroDia,   e.porte,
          e.ddd,         e.telefone,      e.email};
}

// The same spans as in unificacao_registro_b_test, covering identifier, type, CEP, class, names,
// first day, CNAE, phone and e-mail.
const std::vector<Troca> kTrocasB = {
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
    for (const Troca& troca : kTrocasB) {
      SCOPED_TRACE(std::string(troca.nome) + " em " + std::to_string(tamanho));
      // Both readers get the same spoiled line, so any difference comes from how each one trims,
      // pads or filters a field.
      const std::string linha = Trocado(base, troca);
      EXPECT_EQ(Campos(EstabelecimentoUnificado(linha, tamanho)),
                Campos(EstabelecimentoDoRegistroB(linha, tamanho)));
    }
  }
}

}  // namespace
}  // namespace quv
