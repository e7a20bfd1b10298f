/*
 * Test double of InteracaoAnalise that stands in for the user during an analysis. Each question or
 * choice is answered from a public queue or flag that the test sets before the run, and each thing
 * shown is appended to or stored in public fields that the test inspects afterwards. Queues are
 * consumed front first, and an empty queue gives the default noted beside it. The vectors
 * accumulate across calls, while ultimoPainel, cabecalhoErros, errosMostrados and
 * ocorrenciasMostradas keep only the latest call.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "declaration/interacao_analise.h"

namespace quv::teste {

// An interaction that answers from a script and records what it was shown:
// every message, question, list and dialog, in order.
class InteracaoRoteiro : public InteracaoAnalise {
 public:
  // Answers, consumed in order; when a queue is empty the default applies.
  std::deque<bool> respostasPergunta;        // default: false (No)
  // Read through Proxima, which gives Arquivo once the queue is empty.
  std::deque<EscolhaDados> escolhasAutor;    // default: Arquivo
  std::deque<EscolhaDados> escolhasContato;  // default: Arquivo
  // Fixed answers, the same for every call of their method.
  bool confirmaContato = true;
  bool confirmaPrimeiroDia = true;
  bool confirmaListas = true;
  bool confirmaCaso6 = true;
  // Each granted reclassification consumes one code from the front.
  std::deque<std::string> reclassificacoes;  // empty: cancels
  // Returned as the chosen folder; an empty value means the choice was cancelled.
  std::string pastaDestino;                  // empty: cancels

  // What was shown.
  std::vector<std::string> mensagens;
  std::vector<std::string> perguntas;
  std::vector<std::string> listasMostradas;  // categories
  std::vector<LinhaOcorrencia> ocorrenciasMostradas;
  std::vector<LinhaErro> errosMostrados;
  CabecalhoErros cabecalhoErros;
  std::vector<PedidoReclassificacao> pedidosReclassificacao;
  // Copies of the data as received, before any change the caller makes later.
  std::vector<DadosPrimeiroDia> primeirosDias;
  // Counters of how often each window was asked for, whatever the answer.
  int dadosAutorMostrados = 0;
  int dadosContatoMostrados = 0;
  int confirmacoesContato = 0;
  PainelAnalise ultimoPainel;

  // The message type is ignored; only the text is kept.
  void Mensagem(TipoMensagem, const std::string& texto) override {
    mensagens.push_back(texto);
  }
  bool Pergunta(const std::string& texto) override {
    perguntas.push_back(texto);
    // The question is recorded even when the queue is empty and the answer is No.
    if (respostasPergunta.empty()) return false;
    bool resposta = respostasPergunta.front();
    respostasPergunta.pop_front();
    return resposta;
  }
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string& pasta) override {
    // The folder is written even when empty, and the return value tells whether a folder was
    // chosen.
    pasta = pastaDestino;
    return !pasta.empty();
  }
  // Every code lookup declines, leaving the output string untouched.
  bool ConsultaCodigoDescricao(const ConsultaCodigo&, std::string&) override {
    return false;
  }
  void ImprimeRelatorio(const Relatorio&) override {}
  void AtualizaPainel(const PainelAnalise& painel) override {
    ultimoPainel = painel;
  }
  EscolhaDados DadosAutor(const Declarante&, const std::string&) override {
    ++dadosAutorMostrados;
    return Proxima(escolhasAutor);
  }
  EscolhaDados DadosContato(std::size_t, const Declarante&,
                            const std::string&) override {
    ++dadosContatoMostrados;
    return Proxima(escolhasContato);
  }
  bool ConfirmaContato(std::size_t, const std::string&, const std::string&,
                       BlocoContato&) override {
    ++confirmacoesContato;
    return confirmaContato;
  }
  // The data is not changed, so the caller keeps the values it passed in.
  bool ConfirmaPrimeiroDia(DadosPrimeiroDia& dados) override {
    primeirosDias.push_back(dados);
    return confirmaPrimeiroDia;
  }
  bool Reclassifica(const PedidoReclassificacao& pedido,
                    std::string& cnae20) override {
    pedidosReclassificacao.push_back(pedido);
    // The request is recorded even when no code is left and the reclassification is refused.
    if (reclassificacoes.empty()) return false;
    cnae20 = reclassificacoes.front();
    reclassificacoes.pop_front();
    return true;
  }
  bool MostraConfirmacao(const ListaConfirmacao& lista) override {
    // Only the list's category is kept.
    listasMostradas.push_back(lista.categoria);
    return confirmaListas;
  }
  bool MostraCaso6(const std::vector<LinhaOcorrencia>& ocorrencias) override {
    ocorrenciasMostradas = ocorrencias;
    return confirmaCaso6;
  }
  void MostraErros(const CabecalhoErros& cabecalho,
                   const std::vector<LinhaErro>& erros) override {
    cabecalhoErros = cabecalho;
    errosMostrados = erros;
  }
  // The establishment text is stored in `mensagens` with the ordinary messages; its list of errors
  // is dropped.
  void MostraEstabNCad(const std::string& texto,
                       const std::vector<LinhaErro>&) override {
    mensagens.push_back(texto);
  }

 private:
  // Shared by the author and contact choices: returns the front of the queue and removes it, or
  // Arquivo when the queue is empty.
  static EscolhaDados Proxima(std::deque<EscolhaDados>& fila) {
    if (fila.empty()) return EscolhaDados::Arquivo;
    EscolhaDados escolha = fila.front();
    fila.pop_front();
    return escolha;
  }
};

}  // namespace quv::teste
