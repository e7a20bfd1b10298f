#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "declaration/interacao_analise.h"
#include "rules/referencias.h"

// The analyser's dialogs answered from the options of "quvcli analisar"
// instead of windows. Every message is recorded; when an answer makes the
// analysis stop, the reason is kept for the report. Texts are Windows-1252.

namespace quv::cli {

// The answers the options give.
struct RespostasAnalise {
  EscolhaDados autor = EscolhaDados::Arquivo;
  EscolhaDados contato = EscolhaDados::Arquivo;
  bool aceitarAvisos = false;
  bool converter = false;
  std::map<std::string, std::string> reclassificacoes;  // class -> subclass
  std::optional<std::string> pastaGravacao;  // --gravar, with its separator
  bool substituir = false;
};

// A message box as it was shown.
struct MensagemRegistrada {
  TipoMensagem tipo;
  std::string texto;
};

class InteracaoCli : public InteracaoAnalise {
 public:
  // `referencias` serve the checks of the contact and reclassification
  // answers and must outlive the interaction.
  InteracaoCli(RespostasAnalise respostas, const Referencias& referencias);

  void Mensagem(TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  void Foca(const std::string& campo) override;
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override;
  bool ConsultaCodigoDescricao(const ConsultaCodigo& consulta,
                               std::string& codigo) override;
  void ImprimeRelatorio(const Relatorio& relatorio) override;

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

  // Every message shown, in order.
  const std::vector<MensagemRegistrada>& Mensagens() const {
    return mensagens_;
  }

  // Why an answer of these options stopped the analysis; empty when none
  // did.
  const std::string& MotivoParada() const { return motivo_; }

  // The text of the last error message shown, empty when none was.
  std::string UltimoErro() const;

  // The declarant header the error window was shown with, when it was.
  const std::optional<CabecalhoErros>& CabecalhoMostrado() const {
    return cabecalho_;
  }

  // Whether "Grava Arquivo?" was answered No for want of --gravar.
  bool GravacaoRecusada() const { return gravacaoRecusada_; }

 private:
  bool Para(const std::string& motivo);

  RespostasAnalise respostas_;
  const Referencias& referencias_;
  std::vector<MensagemRegistrada> mensagens_;
  std::string motivo_;
  std::optional<CabecalhoErros> cabecalho_;
  bool substituicaoRecusada_ = false;
  bool gravacaoRecusada_ = false;
};

}  // namespace quv::cli
