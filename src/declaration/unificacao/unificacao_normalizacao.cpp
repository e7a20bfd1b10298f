#include "declaration/unificacao/unificacao_normalizacao.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"

namespace quv {

namespace {

namespace m = registro_movimento;

// The fields trimmed and zero-filled on the left.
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

// The places of one record length.
struct Plano {
  std::vector<Trecho> foraDosCampos;  // blanked
  std::vector<Faixa> numericos;       // those the layout has
  Faixa enchimento;
  Faixa nome;
  Faixa cbo;
  Faixa competencia;
};

// The positions outside the layout's fields: those the normalisation
// blanks in a record without a single blank.
std::vector<Trecho> ForaDosCampos(std::size_t tamanho) {
  std::string prova(tamanho, 'X');
  NormalizaMovimentoNoLugar(prova, tamanho);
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
  for (const Campo& campo : kNumericos)
    if (FaixaDe(campo, tamanho).largura > 0)
      plano.numericos.push_back(FaixaDe(campo, tamanho));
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

// The value trimmed and moved to the right end, "0" before it.
void MoveParaADireita(std::span<char> campo) {
  std::string_view valor = Aparado({campo.data(), campo.size()});
  const std::size_t zeros = campo.size() - valor.size();
  std::memmove(campo.data() + zeros, valor.data(), valor.size());
  std::fill_n(campo.data(), zeros, '0');
}

// Trims and zero-fills a numeric field; one with no blank or control
// character at either end is already so.
inline void ZeroEsquerda(std::span<char> campo) {
  if (EhBrancoOuControle(campo.front()) || EhBrancoOuControle(campo.back()))
    MoveParaADireita(campo);
}

// Marks the bytes of a name that RemoveAcentos may change besides its
// blanks at the end: control characters (the tab among them), the signs it
// blanks and every byte beyond ASCII.
constexpr std::array<bool, 256> MontaMarcasNome() {
  std::array<bool, 256> marcas{};
  for (std::size_t b = 0; b < marcas.size(); ++b)
    marcas[b] = b < ' ' || b >= 0x7F;
  for (unsigned char sinal : std::string_view("`~^'?!")) marcas[sinal] = true;
  return marcas;
}

constexpr std::array<bool, 256> kMarcasNome = MontaMarcasNome();

// A name with neither a blank first nor a marked byte is as RemoveAcentos
// leaves it, and its blanks at the end are blanks already.
bool NomeJaNormalizado(std::span<const char> campo) {
  bool marcado = EhBrancoOuControle(campo.front());
  for (char c : campo) marcado |= kMarcasNome[static_cast<unsigned char>(c)];
  return !marcado;
}

// The name without accents at the start of its field, blanks after it.
void SemAcentos(std::span<char> campo) {
  if (NomeJaNormalizado(campo)) return;
  const std::size_t tamanho = RemoveAcentos(campo);
  std::fill(campo.begin() + static_cast<std::ptrdiff_t>(tamanho), campo.end(),
            ' ');
}

// A blank CBO stays blank; another is zero-filled.
void NormalizaCbo(std::span<char> cbo) {
  if (Vazio({cbo.data(), cbo.size()}))
    std::fill(cbo.begin(), cbo.end(), ' ');
  else
    ZeroEsquerda(cbo);
}

}  // namespace

void NormalizaMovimentoUnificado(std::span<char> linha, std::size_t tamanho) {
  const Plano& plano = PlanoDe(tamanho);
  for (Trecho trecho : plano.foraDosCampos)
    std::fill(linha.begin() + static_cast<std::ptrdiff_t>(trecho.inicio),
              linha.begin() + static_cast<std::ptrdiff_t>(trecho.fim), ' ');
  for (Faixa numerico : plano.numericos) ZeroEsquerda(NaLinha(linha, numerico));
  std::span<char> enchimento = NaLinha(linha, plano.enchimento);
  std::fill(enchimento.begin(), enchimento.end(), '0');
  SemAcentos(NaLinha(linha, plano.nome));
  NormalizaCbo(NaLinha(linha, plano.cbo));
  // The competência of a correction: its month and its year.
  std::span<char> competencia = NaLinha(linha, plano.competencia);
  ZeroEsquerda(competencia.first(m::kLarguraMesAcerto));
  ZeroEsquerda(competencia.subspan(m::kLarguraMesAcerto));
}

}  // namespace quv
