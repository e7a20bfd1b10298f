#include "declaration/unificacao/unificacao_juncao.h"

#include <algorithm>
#include <cstdint>

#include "base/digitos_palavra.h"
#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/unificacao/unificacao_registro_b.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

namespace m = registro_movimento;

constexpr char kCboSemCodigo[] = "000000";

// The current-layout field of a kept record.
std::string_view CampoAtual(std::string_view linha, Campo campo) {
  return TrechoDe(linha, campo.atual);
}

// The fields of a movement's key, in order. All files are of one
// competência, so a dismissal's day is its date; a type neither of
// admission nor of dismissal has no date in the key.
template <typename Visita>
void CamposDaChave(std::string_view linha, Visita visita) {
  std::string_view tipo = CampoAtual(linha, m::kTipoMovimento);
  visita(CampoAtual(linha, registro::kChaveEstabelecimento));
  visita(CampoAtual(linha, m::kPisPasep));
  visita(tipo);
  visita(CampoAtual(linha, m::kNascimento));
  const GruposTipoMov grupos = GruposDoTipo(tipo);
  if (grupos.admissao)
    visita(CampoAtual(linha, m::kAdmissao));
  else if (grupos.demissao)
    visita(CampoAtual(linha, m::kDiaDesligamento));
  visita(CampoAtual(linha, m::kCbo));
}

constexpr Faixa kPis = m::kPisPasep.atual;
constexpr Faixa kTipo = m::kTipoMovimento.atual;
constexpr Faixa kNascimento = m::kNascimento.atual;
constexpr Faixa kCbo = m::kCbo.atual;
constexpr std::size_t kOito = sizeof(std::uint64_t);
// Hash reads the PIS/PASEP in two words, the birth in one and the type
// with the CBO in one.
static_assert(kPis.largura > kOito && kPis.largura <= 2 * kOito);
static_assert(kNascimento.largura == kOito);
static_assert(kTipo.largura + kCbo.largura == kOito);

// The end of the last field Hash reads.
constexpr std::size_t kFimDoHash =
    std::max({kPis.posicao + kPis.largura, kTipo.posicao + kTipo.largura,
              kNascimento.posicao + kNascimento.largura,
              kCbo.posicao + kCbo.largura}) -
    1;

// `kLargura` characters (eight at most) of the record from `posicao`
// (1-based) as one integer.
template <std::size_t kLargura>
std::uint64_t Palavra(std::string_view registro, std::size_t posicao) {
  return PalavraParcial<kLargura>(registro.data() + posicao - 1);
}

// The filler as normalisation leaves it: zeros.
std::string Enchimento(std::size_t tamanho) {
  return std::string(FaixaDe(m::kEnchimento, tamanho).largura, '0');
}

// A normalised record of the old layout in the current one: its one-digit
// schooling zero-filled as the current layout holds it, CPF and CEP blank.
std::string NoLayoutAtual(std::string_view antiga) {
  RegistroMovimento r = LeMovimento(antiga, kTamanhoAntigo);
  r.instrucao =
      PreencheEsquerda(Apara(r.instrucao), '0', m::kInstrucao.atual.largura);
  r.enchimento = Enchimento(kTamanhoAtual);
  return MontaMovimento(r, kTamanhoAtual);
}

}  // namespace

std::size_t ChaveMovimento::Hash(std::string_view registro) {
  // Kept records are of the current layout; one too short for these
  // fields is told apart by Iguais alone.
  if (registro.size() < kFimDoHash) return 0;
  // Each word is multiplied apart, so that the products are made side by
  // side; the high bits are then folded into the low ones the table uses.
  const std::uint64_t hash =
      (Palavra<kOito>(registro, kPis.posicao) * 0x9E3779B97F4A7C15ull) ^
      (Palavra<kPis.largura - kOito>(registro, kPis.posicao + kOito) *
       0xC2B2AE3D27D4EB4Full) ^
      (Palavra<kOito>(registro, kNascimento.posicao) * 0x165667B19E3779F9ull) ^
      ((Palavra<kTipo.largura>(registro, kTipo.posicao) |
        Palavra<kCbo.largura>(registro, kCbo.posicao) << (8 * kTipo.largura)) *
       0xD6E8FEB86659FD93ull);
  return hash ^ (hash >> 32);
}

bool ChaveMovimento::Iguais(std::string_view a, std::string_view b) {
  // Equal types put the same fields in both keys, and the type comes
  // before any field that depends on it.
  std::string_view camposA[6];
  std::size_t n = 0;
  CamposDaChave(a, [&](std::string_view campo) { camposA[n++] = campo; });
  std::size_t i = 0;
  bool iguais = true;
  CamposDaChave(b, [&](std::string_view campo) {
    iguais = iguais && i < n && camposA[i++] == campo;
  });
  return iguais && i == n;
}

std::size_t ChaveAcerto::Hash(std::string_view registro) {
  return std::hash<std::string_view>{}(registro);
}

LinhasArquivo& Juncao::GuardaLinhas(LinhasArquivo linhas) {
  // The records of the file before are joined: their views are kept in
  // the establishments, and only its buffer is needed.
  if (!arquivos_.empty()) arquivos_.back().EsqueceLinhas();
  return arquivos_.emplace_back(std::move(linhas));
}

const std::string& Juncao::JuntaRegistroB(std::string_view linha,
                                          std::size_t tamanho) {
  EstabelecimentoConversao dados = EstabelecimentoUnificado(linha, tamanho);
  auto lugar =
      estabelecimentos_.try_emplace(dados.tipo + dados.identificador).first;
  EstabelecimentoJuntado& estab = lugar->second;
  if (estab.dados)
    estab.repetido = true;
  else
    estab.dados = std::move(dados);
  return lugar->first;
}

const std::string& Juncao::JuntaMovimento(LinhaArquivo linha,
                                          std::size_t tamanho) {
  linha[0] = Maiuscula(linha[0]);
  NormalizaMovimentoNoLugar(linha, tamanho);
  if (LayoutAntigo(tamanho)) {
    convertidos_.push_back(NoLayoutAtual(linha));
    linha = convertidos_.back();
  }
  Escreve(linha, registro::kSequencia.atual, "");
  if (CampoAtual(linha, m::kCbo) == kCboSemCodigo)
    Escreve(linha, m::kCbo.atual, "");
  EstabelecimentoJuntado& estab = EstabelecimentoDe(linha);
  const bool visto = linha[0] == 'X' ? estab.acertos.Visto(linha)
                                     : estab.movimentos.Visto(linha);
  if (!visto) ++movimentos_;
  return ultimo_->first;
}

std::vector<LinhasArquivo> Juncao::EntregaAcervo() {
  std::vector<LinhasArquivo> acervo;
  acervo.reserve(arquivos_.size() + 1);
  for (LinhasArquivo& arquivo : arquivos_) acervo.push_back(std::move(arquivo));
  acervo.push_back(std::move(convertidos_));
  arquivos_.clear();
  return acervo;
}

EstabelecimentoJuntado& Juncao::EstabelecimentoDe(std::string_view linha) {
  std::string_view chave =
      TrechoDe(linha, registro::kChaveEstabelecimento.atual);
  if (ultimo_ == estabelecimentos_.end() || ultimo_->first != chave)
    ultimo_ = estabelecimentos_.try_emplace(std::string(chave)).first;
  return ultimo_->second;
}

std::string MovimentoNoLayout(std::string_view registro, std::size_t tamanho) {
  if (!LayoutAntigo(tamanho)) return std::string(registro);
  RegistroMovimento r = LeMovimento(registro, kTamanhoAtual);
  r.instrucao = Apara(r.instrucao);
  if (r.instrucao.size() > m::kInstrucao.antiga.largura)
    r.instrucao.erase(0, r.instrucao.size() - m::kInstrucao.antiga.largura);
  r.enchimento = Enchimento(kTamanhoAntigo);
  return MontaMovimento(r, kTamanhoAntigo);
}

}  // namespace quv
