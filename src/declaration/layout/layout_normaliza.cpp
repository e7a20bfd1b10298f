#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_ligacoes.h"

namespace quv {

namespace {

// Trims the value and fills it on the left with "0" to the field's width
// in the layout; letters are kept. Nothing is done to a field the layout
// lacks.
void ZeroEsquerda(std::string& valor, Campo campo, std::size_t tamanho) {
  std::size_t largura = FaixaDe(campo, tamanho).largura;
  if (largura > 0) valor = PreencheEsquerda(Apara(valor), '0', largura);
}

using Numericos = std::initializer_list<std::pair<std::string*, Campo>>;

// Every listed value trimmed and zero-filled to its field.
void ZeroEsquerda(Numericos numericos, std::size_t tamanho) {
  for (auto [valor, campo] : numericos) ZeroEsquerda(*valor, campo, tamanho);
}

// The value trimmed, with accented letters made plain; the writer fills it
// with blanks.
void SemAcentos(std::string& valor) { RemoveAcentos(valor); }

// Telephone digits: every blank and "-" removed, then zero-filled.
void SoNumeroTelefone(std::string& valor, Campo campo, std::size_t tamanho) {
  valor.erase(std::remove_if(valor.begin(), valor.end(),
                             [](char c) { return c == ' ' || c == '-'; }),
              valor.end());
  ZeroEsquerda(valor, campo, tamanho);
}

// The field's characters in the line, to be rewritten in place; empty for
// a field the layout lacks.
std::span<char> NaLinha(std::span<char> linha, Campo campo,
                        std::size_t tamanho) {
  Faixa faixa = FaixaDe(campo, tamanho);
  if (faixa.largura == 0) return {};
  return {linha.data() + faixa.posicao - 1, faixa.largura};
}

// ZeroEsquerda of a field in place: the value trimmed and moved to the
// right end, "0" before it.
void ZeroEsquerda(std::span<char> campo) {
  std::string_view valor = Aparado({campo.data(), campo.size()});
  std::size_t zeros = campo.size() - valor.size();
  if (zeros == 0) return;
  std::memmove(campo.data() + zeros, valor.data(), valor.size());
  std::fill_n(campo.data(), zeros, '0');
}

// A name in place: SemAcentos, then blanks after it; answers its length.
std::size_t SemAcentos(std::span<char> campo) {
  std::size_t tamanho = RemoveAcentos(campo);
  std::fill(campo.begin() + tamanho, campo.end(), ' ');
  return tamanho;
}

// What the values read after a normalisation need to know of it.
struct CamposNormalizados {
  std::size_t tamanhoNome = 0;  // the name without its trailing blanks
  bool semCbo = false;
};

// The normalisation of a record C or X in its line.
CamposNormalizados NormalizaCampos(std::span<char> linha, std::size_t tamanho) {
  namespace m = registro_movimento;
  // A constant table, so that no list is built for each record.
  static constexpr Campo kNumericos[] = {m::kTipoIdentificador,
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
  LimpaForaDosCampos(linha, tamanho, kLigacoesMovimento<std::string_view>);
  for (const Campo& numerico : kNumericos)
    ZeroEsquerda(NaLinha(linha, numerico, tamanho));
  std::span<char> enchimento = NaLinha(linha, m::kEnchimento, tamanho);
  std::fill(enchimento.begin(), enchimento.end(), '0');
  CamposNormalizados campos;
  campos.tamanhoNome = SemAcentos(NaLinha(linha, m::kNome, tamanho));
  std::span<char> cbo = NaLinha(linha, m::kCbo, tamanho);
  campos.semCbo = Vazio({cbo.data(), cbo.size()});
  if (campos.semCbo)
    std::fill(cbo.begin(), cbo.end(), ' ');
  else
    ZeroEsquerda(cbo);
  // The competência of a correction is rebuilt from its month and year.
  std::span<char> competencia = NaLinha(linha, m::kCompetenciaAcerto, tamanho);
  ZeroEsquerda(competencia.first(m::kLarguraMesAcerto));
  ZeroEsquerda(competencia.subspan(m::kLarguraMesAcerto));
  return campos;
}

}  // namespace

std::string NormalizaRegistroA(std::string_view linha, std::size_t tamanho,
                               const std::string& competenciaMesAno) {
  namespace a = registro_a;
  RegistroA r = LeRegistroA(linha, tamanho);
  if (LayoutAntigo(tamanho) && Vazio(r.campo2)) r.campo2 = "1";
  if (Vazio(r.competencia) || ValorZero(r.competencia))
    r.competencia = competenciaMesAno;
  r.indicador = "1";
  ZeroEsquerda({{&r.competencia, a::kCompetencia},
                {&r.sequencia, a::kSequencia},
                {&r.tipoIdentificador, a::kTipoIdentificador},
                {&r.identificador, a::kIdentificador},
                {&r.cep, a::kCep},
                {&r.ddd, a::kDdd},
                {&r.totalEstabelecimentos, a::kTotalEstabelecimentos},
                {&r.totalMovimentos, a::kTotalMovimentos}},
               tamanho);
  SemAcentos(r.razaoSocial);
  SemAcentos(r.endereco);
  SoNumeroTelefone(r.telefone, a::kTelefone, tamanho);
  SoNumeroTelefone(r.ramal, a::kRamal, tamanho);
  return MontaRegistroA(r, tamanho);
}

std::string NormalizaRegistroB(std::string_view linha, std::size_t tamanho) {
  namespace b = registro_b;
  RegistroB r = LeRegistroB(linha, tamanho);
  ZeroEsquerda({{&r.tipoIdentificador, b::kTipoIdentificador},
                {&r.identificador, b::kIdentificador},
                {&r.sequencia, b::kSequencia},
                {&r.primeiraDeclaracao, b::kPrimeiraDeclaracao},
                {&r.alteracao, b::kAlteracao},
                {&r.cep, b::kCep},
                {&r.estoqueInicial, b::kEstoqueInicial},
                {&r.porte, b::kPorte},
                {&r.cnae, b::kCnae},
                {&r.ddd, b::kDdd},
                {&r.telefone, b::kTelefone}},
               tamanho);
  // The old layout keeps the CNAE class here; the current one only blanks.
  if (LayoutAntigo(tamanho))
    ZeroEsquerda(r.classeAntiga, b::kClasseAntiga, tamanho);
  SemAcentos(r.razaoSocial);
  SemAcentos(r.endereco);
  SemAcentos(r.bairro);
  return MontaRegistroB(r, tamanho);
}

std::string NormalizaMovimento(const std::string& linha, std::size_t tamanho) {
  std::string normalizada = AjustaTamanho(linha, tamanho);
  NormalizaMovimentoNaLinha(normalizada, tamanho);
  return normalizada;
}

void NormalizaMovimentoNoLugar(std::span<char> linha, std::size_t tamanho) {
  NormalizaCampos(linha, tamanho);
}

VisaoMovimento NormalizaMovimentoNaLinha(std::span<char> linha,
                                         std::size_t tamanho) {
  const CamposNormalizados campos = NormalizaCampos(linha, tamanho);
  VisaoMovimento r = LeCampos({linha.data(), linha.size()}, tamanho,
                              kLigacoesMovimento<std::string_view>);
  r.nome = r.nome.substr(0, campos.tamanhoNome);
  if (campos.semCbo) r.cbo = {};
  return r;
}

}  // namespace quv
