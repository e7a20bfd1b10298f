#pragma once

#include <optional>
#include <string>
#include <vector>

#include "declaration/analise/interacao_analise.h"
#include "declaration/geracao/gerador.h"

// The analyser's questions answered without anyone to ask: what the
// analysis would show is kept for the pending-items list, the lists and
// occurrences are accepted so that the analysis goes on, and the first
// step of saving is declined, so that no file is ever written.

namespace quv {

class InteracaoPendencias : public InteracaoAnalise {
 public:
  void Mensagem(TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  void Foca(const std::string& campo) override;
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override;
  bool ConsultaCodigoDescricao(const ConsultaCodigo& consulta,
                               std::string& codigo) override;
  void AtualizaPainel(const PainelAnalise& painel) override;
  EscolhaDados DadosAutor(const Declarante& aplicativo,
                          const std::string& registroA) override;
  EscolhaDados DadosContato(std::size_t tamanho, const Declarante& aplicativo,
                            const std::string& registroZ) override;
  bool ConfirmaContato(std::size_t tamanho, const std::string& titulo,
                       const std::string& mensagem,
                       BlocoContato& bloco) override;
  bool ConfirmaPrimeiroDia(DadosPrimeiroDia& dados) override;
  bool Reclassifica(const PedidoReclassificacao& pedido,
                    std::string& cnae20) override;
  bool MostraConfirmacao(const ListaConfirmacao& lista) override;
  bool MostraCaso6(const std::vector<LinhaOcorrencia>& ocorrencias) override;
  void MostraErros(const CabecalhoErros& cabecalho,
                   const std::vector<LinhaErro>& erros) override;
  void MostraEstabNCad(const std::string& texto,
                       const std::vector<LinhaErro>& erros) override;

  // The last message shown, of any kind.
  const std::string& UltimaMensagem() const { return ultimaMensagem_; }
  // The last error message shown: why the analysis stopped.
  const std::string& UltimoErro() const { return ultimoErro_; }
  // The establishment whose CNAE the analysis asked to reclassify.
  const std::optional<PedidoReclassificacao>& Reclassificacao() const {
    return reclassificacao_;
  }
  // Whether the analysis got as far as saving: every record was read.
  bool ChegouAoFim() const { return chegouAoFim_; }
  // The contact the saving would confirm.
  const std::optional<BlocoContato>& Contato() const { return contato_; }
  const std::vector<LinhaErro>& Erros() const { return erros_; }
  const std::vector<ListaConfirmacao>& Listas() const { return listas_; }
  const std::vector<LinhaOcorrencia>& Ocorrencias() const {
    return ocorrencias_;
  }

 private:
  std::string ultimaMensagem_;
  std::string ultimoErro_;
  std::optional<PedidoReclassificacao> reclassificacao_;
  bool chegouAoFim_ = false;
  std::optional<BlocoContato> contato_;
  std::vector<LinhaErro> erros_;
  std::vector<ListaConfirmacao> listas_;
  std::vector<LinhaOcorrencia> ocorrencias_;
};

}  // namespace quv
