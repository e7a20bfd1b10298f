#include "declaration/unificacao/unificacao_normalizacao.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/unificacao/campos_no_lugar.h"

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

// A blank CBO stays blank; another is zero-filled.
void NormalizaCbo(std::span<char> cbo) {
  if (Vazio({cbo.data(), cbo.size()}))
    std::fill(cbo.begin(), cbo.end(), ' ');
  else
    ZeroEsquerdaNoLugar(cbo);
}

}  // namespace

void NormalizaMovimentoUnificado(std::span<char> linha, std::size_t tamanho) {
  const Plano& plano = PlanoDe(tamanho);
  for (Trecho trecho : plano.foraDosCampos)
    std::fill(linha.begin() + static_cast<std::ptrdiff_t>(trecho.inicio),
              linha.begin() + static_cast<std::ptrdiff_t>(trecho.fim), ' ');
  for (Faixa numerico : plano.numericos)
    ZeroEsquerdaNoLugar(NaLinha(linha, numerico));
  std::span<char> enchimento = NaLinha(linha, plano.enchimento);
  std::fill(enchimento.begin(), enchimento.end(), '0');
  SemAcentosNoLugar(NaLinha(linha, plano.nome));
  NormalizaCbo(NaLinha(linha, plano.cbo));
  // The competência of a correction: its month and its year.
  std::span<char> competencia = NaLinha(linha, plano.competencia);
  ZeroEsquerdaNoLugar(competencia.first(m::kLarguraMesAcerto));
  ZeroEsquerdaNoLugar(competencia.subspan(m::kLarguraMesAcerto));
}

}  // namespace quv
