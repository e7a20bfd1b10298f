/*
 * Runs a unification of declaration files. After checking the count, it asks for each file in
 * turn, reads it (ahead of time when the paths are known) and merges it into a Juncao. It then
 * assembles the unified records, asks whether to analyse them and orders the lines. Any refusal or
 * cancellation ends through Encerra, which keeps the files read so far but drops the lines.
 * PedidoDaUnificacao turns a finished result into the analysis request.
 */
#include "declaration/unificacao/unificacao.h"

#include <string>
#include <utility>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/unificacao/leituras_antecipadas.h"
#include "declaration/unificacao/unificacao_juncao.h"
#include "declaration/unificacao/unificacao_leitura.h"
#include "declaration/unificacao/unificacao_montagem.h"
#include "declaration/unificacao/unificacao_ordem.h"

namespace quv {

namespace {

constexpr const char* kQuantidadeForaDosLimites =
    "Informe de 2 a 99 arquivos para unificar."_cp;
constexpr std::size_t kLarguraSequencia = 2;

// Each count takes two places, so file 3 of 12 shows "03/12".
std::string Sequencia(int i, int quantidade) {
  return NumeroComZeros(i, kLarguraSequencia) + "/" +
         NumeroComZeros(quantidade, kLarguraSequencia);
}

std::string Aviso(int i) {
  return "Selecione o "_cp + std::to_string(i) +
         "º arquivo \rpara prosseguir com a Unificação."_cp;
}

// The first `quantidade` files the choices will answer, when known.
std::vector<std::string> ArquivosAdiante(const InteracaoUnificacao& unificacao,
                                         int quantidade) {
  // The list is trimmed to the count asked for, so no file beyond the unification is read ahead.
  std::vector<std::string> caminhos = unificacao.ArquivosSabidos();
  if (caminhos.size() > static_cast<std::size_t>(quantidade))
    caminhos.resize(static_cast<std::size_t>(quantidade));
  return caminhos;
}

// Ends the unification without lines.
ResultadoUnificacao Encerra(ResultadoUnificacao resultado,
                            SituacaoUnificacao situacao, std::string mensagem) {
  resultado.situacao = situacao;
  resultado.mensagem = std::move(mensagem);
  resultado.linhas = {};
  return resultado;
}

}  // namespace

ResultadoUnificacao Unifica(int quantidade, ContextoUnificacao& contexto) {
  ResultadoUnificacao resultado;
  InteracaoAnalise& interacao = contexto.interacao;
  InteracaoUnificacao& unificacao = contexto.unificacao;
  if (quantidade < kMinimoArquivosUnificacao ||
      quantidade > kMaximoArquivosUnificacao) {
    interacao.Mensagem(TipoMensagem::Erro, kQuantidadeForaDosLimites);
    return Encerra(std::move(resultado), SituacaoUnificacao::Recusada,
                   kQuantidadeForaDosLimites);
  }
  Juncao juncao;
  // The reader is destroyed when Unifica returns, which stops any reading ahead.
  LeiturasAntecipadas leituras(ArquivosAdiante(unificacao, quantidade));
  bool todosDoGerador = true;
  for (int i = 1; i <= quantidade; ++i) {
    PainelUnificacao painel;
    painel.sequencia = Sequencia(i, quantidade);
    // The panel is shown first with the sequence only, then again below with the chosen name.
    unificacao.AtualizaPainelUnificacao(painel);
    if (!unificacao.SelecionaArquivoUnificacao(Aviso(i), painel.nomeArquivo))
      return Encerra(std::move(resultado), SituacaoUnificacao::Cancelada, "");
    unificacao.AtualizaPainelUnificacao(painel);
    LeituraUnificacao leitura = LeArquivoUnificacao(
        leituras.Entrega(painel.nomeArquivo), contexto, painel, juncao);
    resultado.arquivos.push_back(leitura.arquivo);
    if (leitura.situacao != SituacaoUnificacao::Unificada) {
      interacao.Mensagem(TipoMensagem::Erro, leitura.recusa);
      return Encerra(std::move(resultado), leitura.situacao, leitura.recusa);
    }
    // One file of the current layout makes the whole result current; when every file is old,
    // tamanho keeps its initial value.
    if (!LayoutAntigo(leitura.tamanho)) resultado.tamanho = kTamanhoAtual;
    todosDoGerador = todosDoGerador && leitura.origemGerador;
  }
  Montagem montagem = MontaUnificado(juncao, resultado.tamanho, contexto);
  resultado.naoCadastrados = std::move(montagem.naoCadastrados);
  if (montagem.situacao != SituacaoUnificacao::Unificada)
    return Encerra(std::move(resultado), montagem.situacao, montagem.mensagem);
  // Declining the analysis cancels even after a successful assembly, and the lines are not built.
  if (!unificacao.AnalisaUnificado())
    return Encerra(std::move(resultado), SituacaoUnificacao::Cancelada, "");
  std::vector<LinhasArquivo> acervo = juncao.EntregaAcervo();
  // The assembled records join the junction's collection before LinhasOrdenadas builds the final
  // lines from record A, the records and the trechos.
  acervo.push_back(std::move(montagem.montados));
  resultado.linhas =
      LinhasOrdenadas(montagem.registroA, std::move(montagem.registros),
                      montagem.trechos, std::move(acervo));
  resultado.origemGerador = todosDoGerador;
  resultado.situacao = SituacaoUnificacao::Unificada;
  return resultado;
}

PedidoAnalise PedidoDaUnificacao(const ResultadoUnificacao& resultado) {
  PedidoAnalise pedido;
  pedido.titulo = "Analisando arquivo Unificado";
  pedido.origem = OrigemLinhas::Unificacao;
  pedido.unificadosDoGerador = resultado.origemGerador;
  return pedido;
}

}  // namespace quv
