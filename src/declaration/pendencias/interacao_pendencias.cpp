/*
 * Answers each analyser callback with no one to ask. Messages, errors, the contact block, the
 * reclassification request, confirmation lists and occurrences are recorded for the pending-items
 * list. Questions, folder choice, code lookups, the first-day data and reclassification are
 * declined with empty outputs. Confirmation lists and occurrence tables are accepted, so the
 * checks go on. chegouAoFim_ is set when the contact data is declined, when ConfirmaContato is
 * reached, or when MostraErros shows the errors.
 */
#include "declaration/pendencias/interacao_pendencias.h"

namespace quv {

void InteracaoPendencias::Mensagem(TipoMensagem tipo,
                                   const std::string& texto) {
  // Every message replaces ultimaMensagem_, but only errors replace ultimoErro_, so a later
  // warning does not hide the error that stopped the analysis.
  ultimaMensagem_ = texto;
  if (tipo == TipoMensagem::Erro) ultimoErro_ = texto;
}

bool InteracaoPendencias::Pergunta(const std::string&) { return false; }

void InteracaoPendencias::Foca(const std::string&) {}

bool InteracaoPendencias::SelecionaDiretorio(const std::string&,
                                             const std::string&,
                                             std::string& pasta) {
  pasta.clear();
  return false;
}

bool InteracaoPendencias::ConsultaCodigoDescricao(const ConsultaCodigo&,
                                                  std::string& codigo) {
  codigo.clear();
  return false;
}

void InteracaoPendencias::AtualizaPainel(const PainelAnalise&) {}

// The generator writes record A from the declarant: keep the program's.
EscolhaDados InteracaoPendencias::DadosAutor(const Declarante&,
                                             const std::string&) {
  return EscolhaDados::Aplicativo;
}

EscolhaDados InteracaoPendencias::DadosContato(std::size_t, const Declarante&,
                                               const std::string&) {
  // Declining the contact data ends the saving before any file is written.
  chegouAoFim_ = true;
  return EscolhaDados::Cancela;
}

bool InteracaoPendencias::ConfirmaContato(std::size_t, const std::string&,
                                          const std::string&,
                                          BlocoContato& bloco) {
  chegouAoFim_ = true;
  // The block is kept as the analyser filled it, so that AcrescentaContato can check it
  // afterwards.
  contato_ = bloco;
  return false;
}

bool InteracaoPendencias::ConfirmaPrimeiroDia(DadosPrimeiroDia&) {
  return false;
}

bool InteracaoPendencias::Reclassifica(const PedidoReclassificacao& pedido,
                                       std::string& cnae20) {
  // Rodada reads this request to list the establishment and leave it out of the next round.
  reclassificacao_ = pedido;
  cnae20.clear();
  return false;
}

bool InteracaoPendencias::MostraConfirmacao(const ListaConfirmacao& lista) {
  // Lists pile up across calls in the order shown, and answering true lets the analysis go on.
  listas_.push_back(lista);
  return true;
}

bool InteracaoPendencias::MostraCaso6(
    const std::vector<LinhaOcorrencia>& ocorrencias) {
  ocorrencias_ = ocorrencias;
  return true;
}

void InteracaoPendencias::MostraErros(const CabecalhoErros&,
                                      const std::vector<LinhaErro>& erros) {
  // These errors replace any earlier ones, whereas MostraEstabNCad appends to erros_.
  chegouAoFim_ = true;
  erros_ = erros;
}

void InteracaoPendencias::MostraEstabNCad(const std::string& texto,
                                          const std::vector<LinhaErro>& erros) {
  // The text also becomes ultimoErro_, so Rodada can report it when the analysis stops here.
  ultimoErro_ = texto;
  erros_.insert(erros_.end(), erros.begin(), erros.end());
}

}  // namespace quv
