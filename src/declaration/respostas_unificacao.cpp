/*
 * Answers the unification without windows: it settles some of its own questions and passes every
 * other call unchanged to the wrapped InteracaoRespostas. The files come from the list given at
 * construction, each handed out once in order. Record A is always accepted as it is. Each
 * establishment's first day is settled by ConferePrimeiroDia. The question that asks for the
 * analysis of the unified file is always answered yes here.
 */
#include "declaration/respostas_unificacao.h"

#include <utility>

#include "declaration/unificacao.h"

namespace quv {

// Only a reference to `respostas` is kept; the file list is moved in.
RespostasUnificacao::RespostasUnificacao(InteracaoRespostas& respostas,
                                         std::vector<std::string> arquivos)
    : respostas_(respostas), arquivos_(std::move(arquivos)) {}

// Accepts without touching `bloco`, so the stored declarant data stays as it is.
bool RespostasUnificacao::ConfirmaDadosRegA(const std::string&,
                                            const std::string&,
                                            BlocoDeclarante&) {
  return true;
}

// Each call hands out the next path and advances `proximo_`. Once every file has been handed out,
// it returns false on this call and on every later one.
bool RespostasUnificacao::SelecionaArquivoUnificacao(const std::string&,
                                                     std::string& caminho) {
  if (proximo_ >= arquivos_.size()) return false;
  caminho = arquivos_[proximo_++];
  return true;
}

// There is no panel to refresh, so progress updates are ignored.
void RespostasUnificacao::AtualizaPainelUnificacao(const PainelUnificacao&) {}

// The first day of the first file is kept when the movements of every file
// allow it; otherwise the refusal is shown and the unification stops.
bool RespostasUnificacao::ConfirmaRegB(const std::string&, const std::string&,
                                       const DadosRegB& dados,
                                       std::string& numero) {
  // A non-empty message means ConferePrimeiroDia refused. The message is shown as an Erro, and
  // `numero` is left as it came in.
  ConferenciaPrimeiroDia conferencia = ConferePrimeiroDia(numero, dados);
  if (!conferencia.mensagem.empty()) {
    respostas_.Mensagem(TipoMensagem::Erro, conferencia.mensagem);
    return false;
  }
  numero = conferencia.numero;
  return true;
}

// From here on, every method passes its arguments to `respostas_` and returns its result
// unchanged, except Pergunta.
void RespostasUnificacao::Mensagem(TipoMensagem tipo,
                                   const std::string& texto) {
  respostas_.Mensagem(tipo, texto);
}

bool RespostasUnificacao::Pergunta(const std::string& texto) {
  // Only an exact match with kPerguntaAnalisaUnificado is answered yes locally, without asking
  // `respostas_`. Any other text, including a near match, is forwarded.
  return texto == kPerguntaAnalisaUnificado || respostas_.Pergunta(texto);
}

bool RespostasUnificacao::PerguntaComTitulo(const std::string& titulo,
                                            const std::string& texto) {
  return respostas_.PerguntaComTitulo(titulo, texto);
}

void RespostasUnificacao::Foca(const std::string& campo) {
  respostas_.Foca(campo);
}

bool RespostasUnificacao::SelecionaDiretorio(const std::string& titulo,
                                             const std::string& inicial,
                                             std::string& pasta) {
  return respostas_.SelecionaDiretorio(titulo, inicial, pasta);
}

bool RespostasUnificacao::ConsultaCodigoDescricao(
    const ConsultaCodigo& consulta, std::string& codigo) {
  return respostas_.ConsultaCodigoDescricao(consulta, codigo);
}

void RespostasUnificacao::ImprimeRelatorio(const Relatorio& relatorio) {
  respostas_.ImprimeRelatorio(relatorio);
}

void RespostasUnificacao::AtualizaPainel(const PainelAnalise& painel) {
  respostas_.AtualizaPainel(painel);
}

EscolhaDados RespostasUnificacao::DadosAutor(const Declarante& aplicativo,
                                             const std::string& registroA) {
  return respostas_.DadosAutor(aplicativo, registroA);
}

EscolhaDados RespostasUnificacao::DadosContato(std::size_t tamanho,
                                               const Declarante& aplicativo,
                                               const std::string& registroZ) {
  return respostas_.DadosContato(tamanho, aplicativo, registroZ);
}

bool RespostasUnificacao::ConfirmaContato(std::size_t tamanho,
                                          const std::string& titulo,
                                          const std::string& mensagem,
                                          BlocoContato& bloco) {
  return respostas_.ConfirmaContato(tamanho, titulo, mensagem, bloco);
}

bool RespostasUnificacao::ConfirmaPrimeiroDia(DadosPrimeiroDia& dados) {
  return respostas_.ConfirmaPrimeiroDia(dados);
}

bool RespostasUnificacao::Reclassifica(const PedidoReclassificacao& pedido,
                                       std::string& cnae20) {
  return respostas_.Reclassifica(pedido, cnae20);
}

bool RespostasUnificacao::MostraConfirmacao(const ListaConfirmacao& lista) {
  return respostas_.MostraConfirmacao(lista);
}

bool RespostasUnificacao::MostraCaso6(
    const std::vector<LinhaOcorrencia>& ocorrencias) {
  return respostas_.MostraCaso6(ocorrencias);
}

void RespostasUnificacao::MostraErros(const CabecalhoErros& cabecalho,
                                      const std::vector<LinhaErro>& erros) {
  respostas_.MostraErros(cabecalho, erros);
}

void RespostasUnificacao::MostraEstabNCad(const std::string& texto,
                                          const std::vector<LinhaErro>& erros) {
  respostas_.MostraEstabNCad(texto, erros);
}

}  // namespace quv
