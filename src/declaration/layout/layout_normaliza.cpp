#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/texto.h"
#include "declaration/layout/campos_no_lugar.h"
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

namespace m = registro_movimento;

// The fields of a record C or X trimmed and zero-filled on the left.
constexpr Campo kNumericos[] = {m::kTipoIdentificador,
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

// A run of positions (0-based, end excluded) of the line.
struct Trecho {
  std::size_t inicio = 0;
  std::size_t fim = 0;
};

// A field of the layout and the member of the view it fills.
struct CampoDaVisao {
  std::string_view VisaoMovimento::*membro;
  Faixa faixa;
};

// The places of the fields of a record C or X of one record length,
// worked out once for every record of that length.
struct Plano {
  std::vector<Trecho> foraDosCampos;  // blanked
  std::vector<Faixa> numericos;       // those the layout has
  PosicoesDaLinha bordasNumericas;    // their first and last characters
  std::vector<CampoDaVisao> campos;   // those the layout has
  std::size_t fimDosCampos = 0;       // the end of the last of them
  Faixa enchimento;
  Faixa nome;
  Faixa cbo;
  Faixa competencia;
};

// The positions outside the layout's fields, which a record built field by
// field leaves blank: those a line without a single blank gets blanked.
std::vector<Trecho> ForaDosCampos(std::size_t tamanho) {
  std::string prova(tamanho, 'X');
  LimpaForaDosCampos(prova, tamanho, kLigacoesMovimento<std::string_view>);
  std::vector<Trecho> trechos;
  for (std::size_t p = 0; p < tamanho; ++p) {
    if (prova[p] != ' ') continue;
    if (trechos.empty() || trechos.back().fim != p) trechos.push_back({p, p});
    trechos.back().fim = p + 1;
  }
  return trechos;
}

Plano MontaPlano(std::size_t tamanho) {
  Plano plano;
  plano.foraDosCampos = ForaDosCampos(tamanho);
  for (const Campo& campo : kNumericos) {
    const Faixa faixa = FaixaDe(campo, tamanho);
    if (faixa.largura == 0) continue;
    plano.numericos.push_back(faixa);
    plano.bordasNumericas.Marca(faixa.posicao - 1);
    plano.bordasNumericas.Marca(faixa.posicao + faixa.largura - 2);
  }
  for (const auto& ligacao : kLigacoesMovimento<std::string_view>) {
    const Faixa faixa = FaixaDe(ligacao.campo, tamanho);
    if (faixa.largura == 0) continue;
    plano.campos.push_back({ligacao.membro, faixa});
    plano.fimDosCampos =
        std::max(plano.fimDosCampos, faixa.posicao - 1 + faixa.largura);
  }
  plano.enchimento = FaixaDe(m::kEnchimento, tamanho);
  plano.nome = FaixaDe(m::kNome, tamanho);
  plano.cbo = FaixaDe(m::kCbo, tamanho);
  plano.competencia = FaixaDe(m::kCompetenciaAcerto, tamanho);
  return plano;
}

const Plano& PlanoDe(std::size_t tamanho) {
  static const Plano kAntigo = MontaPlano(kTamanhoAntigo);
  static const Plano kAtual = MontaPlano(kTamanhoAtual);
  return LayoutAntigo(tamanho) ? kAntigo : kAtual;
}

// The field's characters in the line.
std::span<char> NaLinha(std::span<char> linha, Faixa faixa) {
  return linha.subspan(faixa.posicao - 1, faixa.largura);
}

// Sets one field of a movement's view at its place in the layout, known
// when compiling; a field the layout lacks stays empty.
template <bool Antigo, std::size_t Indice>
void PoeCampo(VisaoMovimento& visao, const char* linha) {
  constexpr const auto& ligacao = kLigacoesMovimento<std::string_view>[Indice];
  constexpr Faixa faixa = Antigo ? ligacao.campo.antiga : ligacao.campo.atual;
  if constexpr (faixa.largura > 0)
    visao.*ligacao.membro = {linha + faixa.posicao - 1, faixa.largura};
}

template <bool Antigo, std::size_t... Indices>
VisaoMovimento VisaoDaLinhaInteira(const char* linha,
                                   std::index_sequence<Indices...>) {
  VisaoMovimento visao;
  (PoeCampo<Antigo, Indices>(visao, linha), ...);
  return visao;
}

// The view of a line that holds every field whole: each field a pointer and
// a length set straight into its member, with no table read at run time.
template <bool Antigo>
VisaoMovimento VisaoDaLinhaInteira(const char* linha) {
  return VisaoDaLinhaInteira<Antigo>(
      linha, std::make_index_sequence<std::size(
                 kLigacoesMovimento<std::string_view>)>{});
}

// The view of a line that may end before its last fields: each field cut
// at the line's end.
VisaoMovimento VisaoCortada(std::string_view texto, const Plano& plano) {
  VisaoMovimento r;
  for (const auto& [membro, faixa] : plano.campos)
    r.*membro = TrechoDe(texto, faixa);
  return r;
}

// What the values read after a normalisation need to know of it.
struct CamposNormalizados {
  std::size_t tamanhoNome = 0;  // the name without its trailing blanks
  bool semCbo = false;
};

// The normalisation of a record C or X in its line.
CamposNormalizados NormalizaCampos(std::span<char> linha, std::size_t tamanho) {
  const Plano& plano = PlanoDe(tamanho);
  for (Trecho trecho : plano.foraDosCampos)
    std::fill(linha.begin() + static_cast<std::ptrdiff_t>(trecho.inicio),
              linha.begin() + static_cast<std::ptrdiff_t>(trecho.fim), ' ');
  // Numeric fields seldom start or end in a blank: one look at every
  // blank of the line tells whether any must move.
  if (BrancosDaLinha(linha).Cruza(plano.bordasNumericas))
    for (Faixa numerico : plano.numericos)
      ZeroEsquerdaNoLugar(NaLinha(linha, numerico));
  std::span<char> enchimento = NaLinha(linha, plano.enchimento);
  std::fill(enchimento.begin(), enchimento.end(), '0');
  CamposNormalizados campos;
  campos.tamanhoNome = SemAcentosNoLugar(NaLinha(linha, plano.nome));
  std::span<char> cbo = NaLinha(linha, plano.cbo);
  campos.semCbo = Vazio({cbo.data(), cbo.size()});
  if (campos.semCbo)
    std::fill(cbo.begin(), cbo.end(), ' ');
  else
    ZeroEsquerdaNoLugar(cbo);
  // The competência of a correction is rebuilt from its month and year.
  std::span<char> competencia = NaLinha(linha, plano.competencia);
  ZeroEsquerdaNoLugar(competencia.first(m::kLarguraMesAcerto));
  ZeroEsquerdaNoLugar(competencia.subspan(m::kLarguraMesAcerto));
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

void NormalizaRegistroBNaLinha(std::span<char> linha, std::size_t tamanho) {
  namespace b = registro_b;
  LimpaForaDosCampos(linha, tamanho, kLigacoesB);
  linha[0] = 'B';
  for (const Campo& campo :
       {b::kTipoIdentificador, b::kIdentificador, b::kSequencia,
        b::kPrimeiraDeclaracao, b::kAlteracao, b::kCep, b::kEstoqueInicial,
        b::kPorte, b::kCnae, b::kDdd, b::kTelefone})
    if (const Faixa faixa = FaixaDe(campo, tamanho); faixa.largura > 0)
      ZeroEsquerdaNoLugar(NaLinha(linha, faixa));
  // The old layout keeps the CNAE class here; the current one leaves it.
  if (LayoutAntigo(tamanho))
    ZeroEsquerdaNoLugar(NaLinha(linha, FaixaDe(b::kClasseAntiga, tamanho)));
  for (const Campo& campo : {b::kRazaoSocial, b::kEndereco, b::kBairro})
    SemAcentosNoLugar(NaLinha(linha, FaixaDe(campo, tamanho)));
}

std::string NormalizaRegistroB(std::string_view linha, std::size_t tamanho) {
  std::string normalizada = AjustaTamanho(linha, tamanho);
  NormalizaRegistroBNaLinha(normalizada, tamanho);
  return normalizada;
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
  // The fields read as LeCampos reads them, at the places worked out once;
  // a line of the record length holds every field whole.
  const Plano& plano = PlanoDe(tamanho);
  const std::string_view texto(linha.data(), linha.size());
  VisaoMovimento r =
      texto.size() < plano.fimDosCampos ? VisaoCortada(texto, plano)
      : LayoutAntigo(tamanho) ? VisaoDaLinhaInteira<true>(texto.data())
                              : VisaoDaLinhaInteira<false>(texto.data());
  r.nome = r.nome.substr(0, campos.tamanhoNome);
  if (campos.semCbo) r.cbo = {};
  return r;
}

}  // namespace quv
