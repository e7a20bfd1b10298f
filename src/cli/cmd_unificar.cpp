/*
 * Implements the unificar command, which merges 2 to 99 files and then analyses the merged lines.
 * It reads the analysis options, including first days, and prepares the analysis. It then asks for
 * the declarant to be confirmed before merging. The answers object is shared by the merge and the
 * analysis. A merge that does not succeed is turned into an exit code by SaidaDaUnificacao, and a
 * successful one goes to ExecutaAnalise.
 */
#include <string>
#include <utility>
#include <vector>

#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/execucao_analise.h"
#include "cli/saida.h"
#include "declaration/unificacao/declarante_unificacao.h"
#include "declaration/unificacao/respostas_unificacao.h"
#include "declaration/unificacao/unificacao.h"

namespace quv::cli {

namespace {

// Unregistered entries are reported through the shared helper. An unreadable file is a usage
// error, and every other failed situation exits as interrupted.
int SaidaDaUnificacao(const OpcoesAnalise& opcoes,
                      const ResultadoUnificacao& resultado) {
  switch (resultado.situacao) {
    case SituacaoUnificacao::NaoCadastrados:
      return SaidaNaoCadastrados(opcoes, OrigemLinhas::Unificacao,
                                 resultado.mensagem, resultado.naoCadastrados);
    case SituacaoUnificacao::Ilegivel:
      EscreveErro(resultado.mensagem);
      return kSaidaUsoErrado;
    default:
      EscreveErro(resultado.mensagem);
      return kSaidaInterrompida;
  }
}

}  // namespace

int Unificar(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  const std::vector<std::string>& arquivos = argumentos.posicionais;
  const int quantidade = static_cast<int>(arquivos.size());
  if (quantidade < kMinimoArquivosUnificacao ||
      quantidade > kMaximoArquivosUnificacao)
    return UsoErrado(
        "Informe de 2 a 99 arquivos: quvcli unificar ARQ1 ARQ2 [...] "_cp
        "[opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoesComPrimeiroDia(argumentos);
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  AnaliseDoComando analise =
      PreparaAnalise(argumentos, std::move(opcoes), pastaDados);
  TDataMod& dados = *analise.dados;
  // A single answers object backs both interaction layers and the context, so answers given during
  // the merge stay visible to it.
  InteracaoRespostas respostas(analise.opcoes.respostas, dados.banco(),
                               dados.referencias());
  RespostasUnificacao interacao(respostas, arquivos,
                                analise.opcoes.respostas.primeirosDias);
  // A refused declarant stops the command before any file is merged.
  if (!ConfirmaDeclaranteUnificacao(dados.banco(), interacao))
    return kSaidaInterrompida;
  ProgressoMudo progresso;
  ContextoUnificacao contexto{dados.banco(), dados.referencias(),
                              respostas,     interacao,
                              progresso,     analise.valores.competencia};
  ResultadoUnificacao resultado = Unifica(quantidade, contexto);
  if (resultado.situacao != SituacaoUnificacao::Unificada)
    return SaidaDaUnificacao(analise.opcoes, resultado);
  // The request is built from the result before its lines are moved out.
  const PedidoAnalise pedido = PedidoDaUnificacao(resultado);
  LinhasArquivo linhas = std::move(resultado.linhas);
  // The lambda captures linhas by reference; they stay alive until ExecutaAnalise returns.
  return ExecutaAnalise(
      analise, {"", OrigemLinhas::Unificacao, linhas, resultado.arquivos},
      [&](ContextoAnalise& contexto) {
        return AnalisaLinhas(linhas, resultado.tamanho, pedido, contexto);
      });
}

}  // namespace quv::cli
