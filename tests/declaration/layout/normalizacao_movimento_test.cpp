/*
 * Checks that NormalizaMovimentoNaLinha, which normalises a record C or X in its own buffer and
 * returns a VisaoMovimento of views into it, gives the same bytes as a reference built one field
 * at a time through FaixaDe. The reference clears what lies outside the fields, zero-fills the
 * numbers on the left, zeroes the filler, strips accents from the name and blanks the rest of it,
 * and blanks or zero-fills the CBO. Both record lengths are run over a table of byte replacements,
 * and every byte value is tried at several columns of the name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/texto.h"
#include "declaration/arquivo_teste.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/layout/layout_ligacoes.h"

namespace quv {
namespace {

namespace m = registro_movimento;

// The normalisation of a record C or X written field by field, each field
// looked up in the layout: what the normalisation by precomputed places
// must give.
struct Referencia {
  std::string linha;
  std::size_t tamanhoNome = 0;
  bool semCbo = false;
};

// FaixaDe gives a 1-based position, hence the -1; the span writes straight into linha, so each
// change lands in the returned reference.
std::span<char> Campo(std::string& linha, quv::Campo campo,
                      std::size_t tamanho) {
  const Faixa faixa = FaixaDe(campo, tamanho);
  return {linha.data() + faixa.posicao - 1, faixa.largura};
}

// The trimmed value is copied to the right end of a field first filled with '0': a width-4 field
// holding " 12 " becomes "0012".
void ZeroEsquerda(std::span<char> campo) {
  const std::string valor(Aparado({campo.data(), campo.size()}));
  std::fill(campo.begin(), campo.end(), '0');
  std::copy(valor.begin(), valor.end(),
            campo.end() - static_cast<std::ptrdiff_t>(valor.size()));
}

Referencia NormalizaCampoACampo(std::string linha, std::size_t tamanho) {
  // The numeric fields, each zero-filled on the left by the reference.
  const quv::Campo numericos[] = {m::kTipoIdentificador,
                                  m::kIdentificador,
                                  m::kSequencia,
                                  m::kPisPasep,
                                  m::kSexo,
                                  m::kNascimento,
                                  m::kInstrucao,
                                  m::kRemuneracao,
                                  m::kHoras,
                                  m::kAdmissao,
                                  m::kTipoMovimento,
                                  m::kDiaDesligamento,
                                  m::kAtualizacao,
                                  m::kDeficiencia,
                                  m::kAprendiz,
                                  m::kCpf,
                                  m::kCep};
  // Bytes not covered by any field bound in kLigacoesMovimento are dealt with before any field is
  // rewritten.
  LimpaForaDosCampos(std::span<char>(linha), tamanho,
                     kLigacoesMovimento<std::string_view>);
  // A field whose width is 0 at this record length is not written at all.
  for (const quv::Campo& numerico : numericos)
    if (FaixaDe(numerico, tamanho).largura > 0)
      ZeroEsquerda(Campo(linha, numerico, tamanho));
  // The filler ends as all '0' whatever it held, so "abcd" written at column 44 gives zeros.
  std::span<char> enchimento = Campo(linha, m::kEnchimento, tamanho);
  std::fill(enchimento.begin(), enchimento.end(), '0');
  Referencia referencia;
  std::span<char> nome = Campo(linha, m::kNome, tamanho);
  // RemoveAcentos returns how much of the name is kept; everything after that in the field is
  // blanked, and that count is what the view's name must measure.
  referencia.tamanhoNome = RemoveAcentos(nome);
  std::fill(nome.begin() + static_cast<std::ptrdiff_t>(referencia.tamanhoNome),
            nome.end(), ' ');
  std::span<char> cbo = Campo(linha, m::kCbo, tamanho);
  // A blank CBO stays blank and the view's cbo must then be empty; otherwise it is zero-filled, so
  // "  2521" becomes "002521".
  referencia.semCbo = Vazio({cbo.data(), cbo.size()});
  if (referencia.semCbo)
    std::fill(cbo.begin(), cbo.end(), ' ');
  else
    ZeroEsquerda(cbo);
  // The adjustment competence holds two numbers, the first kLarguraMesAcerto bytes and the rest,
  // each trimmed and zero-filled on its own.
  std::span<char> competencia = Campo(linha, m::kCompetenciaAcerto, tamanho);
  ZeroEsquerda(competencia.first(m::kLarguraMesAcerto));
  ZeroEsquerda(competencia.subspan(m::kLarguraMesAcerto));
  referencia.linha = linha;
  return referencia;
}

// The line normalised in place against the field-by-field reference, and
// the name and occupation read after it; every other field's view is its
// place in the line itself, where a check that rewrites it writes.
void ConfereNormalizacao(const std::string& linha, std::size_t tamanho) {
  const Referencia esperada = NormalizaCampoACampo(linha, tamanho);
  std::string obtida = linha;
  // The copy is normalised in place, so the views in visao point into obtida and stay valid only
  // while it lives.
  const VisaoMovimento visao = NormalizaMovimentoNaLinha(obtida, tamanho);
  EXPECT_EQ(obtida, esperada.linha);
  EXPECT_EQ(visao.nome.size(), esperada.tamanhoNome);
  EXPECT_EQ(visao.cbo.empty(), esperada.semCbo);
  // For each other bound field the view must equal the field's slice of the normalised line and,
  // when not empty, begin at the same address, so it reads the line itself.
  for (const auto& [membro, campo] : kLigacoesMovimento<std::string_view>) {
    if (membro == &VisaoMovimento::nome || membro == &VisaoMovimento::cbo)
      continue;
    const std::string_view lugar = TrechoDe(obtida, FaixaDe(campo, tamanho));
    EXPECT_EQ(visao.*membro, lugar);
    if (!lugar.empty()) {
      EXPECT_EQ((visao.*membro).data(), lugar.data());
    }
  }
}

// Each entry names a case, the 1-based column where Trocado writes it over the generated record,
// and the text written; the name starts at 70 and the CBO at 131.
const std::vector<teste::TrocaNaLinha> kTrocasMovimento = {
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
    {"nome terminado por sinal", 70, "JOAO SILVA!"},
    {"CBO em branco", 131, "      "},
    {"CBO curto", 131, "  2521"},
    {"competência do acerto com brancos", 123, " 1 011"},
    {"enchimento com letras", 44, "abcd"},
    {"fora dos campos", 150, "lixo\xe7 fora"},
    {"fim da linha", 230, "\x01\x02 abc"},
};

TEST(NormalizacaoMovimento, ComoCampoACampoNosDoisLayouts) {
  // Fields are placed by record length, so every case runs under both layouts.
  for (std::size_t tamanho : {kTamanhoAntigo, kTamanhoAtual}) {
    const std::string base = MontaMovimento(teste::AdmissaoTeste(), tamanho);
    for (const teste::TrocaNaLinha& troca : kTrocasMovimento) {
      SCOPED_TRACE(std::string(troca.nome) + " em " + std::to_string(tamanho));
      ConfereNormalizacao(teste::Trocado(base, troca), tamanho);
    }
  }
}

// Every byte, at the start, in the middle, on both sides of a word boundary
// among the blanks after the name and at its end.
TEST(NormalizacaoMovimento, CadaByteDoNome) {
  const std::string base =
      MontaMovimento(teste::AdmissaoTeste(), kTamanhoAtual);
  // 256 byte values at 5 columns give 1280 lines, each differing from the generated record in one
  // byte only.
  for (int byte = 0; byte < 256; ++byte)
    for (std::size_t posicao : {70, 75, 101, 102, 109}) {
      SCOPED_TRACE(std::to_string(byte) + " em " + std::to_string(posicao));
      std::string linha = base;
      linha[posicao - 1] = static_cast<char>(byte);
      ConfereNormalizacao(linha, kTamanhoAtual);
    }
}

}  // namespace
}  // namespace quv
