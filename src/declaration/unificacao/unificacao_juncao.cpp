#include "declaration/unificacao/unificacao_juncao.h"

#include <cctype>

#include "base/texto.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

namespace m = registro_movimento;

constexpr char kCboSemCodigo[] = "000000";

// The current-layout field of a kept record.
std::string_view CampoAtual(std::string_view linha, Campo campo) {
  return TrechoDe(linha, campo.atual);
}

// A record C is the same movement as another when establishment, employee,
// movement type, birth, movement date and occupation agree. All files are
// of one competência, so a dismissal's day is its date.
std::string ChaveMovimento(std::string_view linha) {
  std::string_view tipo = CampoAtual(linha, m::kTipoMovimento);
  std::string chave(CampoAtual(linha, registro::kChaveEstabelecimento));
  chave += CampoAtual(linha, m::kPisPasep);
  chave += tipo;
  chave += CampoAtual(linha, m::kNascimento);
  if (NaLista(tipo, kTiposAdmissao))
    chave += CampoAtual(linha, m::kAdmissao);
  else if (NaLista(tipo, kTiposDemissao))
    chave += CampoAtual(linha, m::kDiaDesligamento);
  chave += CampoAtual(linha, m::kCbo);
  return chave;
}

// The filler as normalisation leaves it: zeros.
std::string Enchimento(std::size_t tamanho) {
  return std::string(FaixaDe(m::kEnchimento, tamanho).largura, '0');
}

// A normalised record of the old layout in the current one: its one-digit
// schooling zero-filled as the current layout holds it, CPF and CEP blank.
std::string NoLayoutAtual(const std::string& antiga) {
  RegistroMovimento r = LeMovimento(antiga, kTamanhoAntigo);
  r.instrucao =
      PreencheEsquerda(Apara(r.instrucao), '0', m::kInstrucao.atual.largura);
  r.enchimento = Enchimento(kTamanhoAtual);
  return MontaMovimento(r, kTamanhoAtual);
}

// The establishment key (type + identifier) of a normalised line.
std::string ChaveEstabelecimento(std::string_view linha) {
  return std::string(TrechoDe(linha, registro::kChaveEstabelecimento.atual));
}

}  // namespace

std::string Juncao::JuntaRegistroB(const std::string& linha,
                                   std::size_t tamanho) {
  EstabelecimentoConversao dados = EstabelecimentoDoRegistroB(linha, tamanho);
  std::string chave = dados.tipo + dados.identificador;
  EstabelecimentoJuntado& estab = estabelecimentos_[chave];
  if (estab.dados)
    estab.repetido = true;
  else
    estab.dados = std::move(dados);
  return chave;
}

std::string Juncao::JuntaMovimento(std::string linha, std::size_t tamanho) {
  linha[0] =
      static_cast<char>(std::toupper(static_cast<unsigned char>(linha[0])));
  NormalizaMovimentoNaLinha(linha, tamanho);
  if (LayoutAntigo(tamanho)) linha = NoLayoutAtual(linha);
  Escreve(linha, registro::kSequencia.atual, "");
  if (CampoAtual(linha, m::kCbo) == kCboSemCodigo)
    Escreve(linha, m::kCbo.atual, "");
  std::string chave = ChaveEstabelecimento(linha);
  EstabelecimentoJuntado& estab = estabelecimentos_[chave];
  const bool acerto = linha[0] == 'X';
  if (acerto ? acertosVistos_.contains(linha)
             : !chavesMovimento_.insert(ChaveMovimento(linha)).second)
    return chave;
  const std::string& guardado = registros_.emplace_back(std::move(linha));
  if (acerto) {
    acertosVistos_.insert(guardado);
    estab.acertos.push_back(&guardado);
  } else {
    estab.movimentos.push_back(&guardado);
  }
  return chave;
}

std::string MovimentoNoLayout(const std::string& registro,
                              std::size_t tamanho) {
  if (!LayoutAntigo(tamanho)) return registro;
  RegistroMovimento r = LeMovimento(registro, kTamanhoAtual);
  r.instrucao = Apara(r.instrucao);
  if (r.instrucao.size() > m::kInstrucao.antiga.largura)
    r.instrucao.erase(0, r.instrucao.size() - m::kInstrucao.antiga.largura);
  r.enchimento = Enchimento(kTamanhoAntigo);
  return MontaMovimento(r, kTamanhoAntigo);
}

}  // namespace quv
