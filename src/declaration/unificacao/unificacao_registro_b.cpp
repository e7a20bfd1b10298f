/*
 * Builds the establishment of a record B from one copy of its line. The copy is brought to
 * `tamanho` with AjustaTamanho. Its numeric fields are then zero-filled on the left and its name
 * fields lose their accents where they lie. Each field is then read out of that normalised copy,
 * and most are trimmed. In the old layout the CNAE is the class field followed by the CNAE field,
 * and neither is trimmed.
 */
#include "declaration/unificacao/unificacao_registro_b.h"

#include <span>
#include <string>

#include "base/texto.h"
#include "declaration/layout/campos_no_lugar.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {

namespace {

namespace b = registro_b;

// The fields trimmed and zero-filled on the left.
constexpr Campo kNumericos[] = {b::kTipoIdentificador,
                                b::kIdentificador,
                                b::kPrimeiraDeclaracao,
                                b::kAlteracao,
                                b::kCep,
                                b::kEstoqueInicial,
                                b::kPorte,
                                b::kCnae,
                                b::kDdd,
                                b::kTelefone};

// The fields without accents.
constexpr Campo kNomes[] = {b::kRazaoSocial, b::kEndereco, b::kBairro};

// The field's characters in the line, which has it.
std::span<char> NaLinha(std::string& linha, Faixa faixa) {
  // The span is taken without a bounds check, so the line must already hold the field;
  // EstabelecimentoUnificado resizes its copy before calling Normaliza.
  return {linha.data() + faixa.posicao - 1, faixa.largura};
}

// The record's fields normalised where they lie.
void Normaliza(std::string& linha, std::size_t tamanho) {
  // A field whose range has zero width in this layout is skipped, because that layout does not
  // have it.
  for (const Campo& numerico : kNumericos)
    if (FaixaDe(numerico, tamanho).largura > 0)
      ZeroEsquerdaNoLugar(NaLinha(linha, FaixaDe(numerico, tamanho)));
  // The old layout keeps the CNAE class here.
  if (LayoutAntigo(tamanho))
    ZeroEsquerdaNoLugar(NaLinha(linha, b::kClasseAntiga.antiga));
  for (const Campo& nome : kNomes)
    SemAcentosNoLugar(NaLinha(linha, FaixaDe(nome, tamanho)));
}

}  // namespace

EstabelecimentoConversao EstabelecimentoUnificado(std::string_view linha,
                                                  std::size_t tamanho) {
  // Working on a copy leaves the caller's line untouched, and the resize puts every field range of
  // this layout inside the line.
  std::string normalizada = AjustaTamanho(linha, tamanho);
  Normaliza(normalizada, tamanho);
  auto campo = [&](Campo c) {
    return TrechoDe(normalizada, FaixaDe(c, tamanho));
  };
  EstabelecimentoConversao e;
  e.tipo = Apara(campo(b::kTipoIdentificador));
  e.identificador = IdentificadorChave(std::string(campo(b::kIdentificador)));
  e.primeiraDeclaracao = Apara(campo(b::kPrimeiraDeclaracao));
  e.alteracao = Apara(campo(b::kAlteracao));
  e.cep = Apara(campo(b::kCep));
  // The old layout splits the CNAE in two: the class, zero-filled by Normaliza, is joined
  // untrimmed to the CNAE field, so both widths are kept.
  e.cnae = LayoutAntigo(tamanho) ? std::string(campo(b::kClasseAntiga)) +
                                       std::string(campo(b::kCnae))
                                 : Apara(campo(b::kCnae));
  e.razaoSocial = Apara(campo(b::kRazaoSocial));
  e.endereco = Apara(campo(b::kEndereco));
  e.bairro = Apara(campo(b::kBairro));
  e.uf = Apara(campo(b::kUf));
  e.primeiroDia = Apara(campo(b::kEstoqueInicial));
  e.porte = Apara(campo(b::kPorte));
  e.ddd = Apara(campo(b::kDdd));
  e.telefone = Apara(campo(b::kTelefone));
  e.email = Apara(campo(b::kEmail));
  return e;
}

}  // namespace quv
