#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "declaration/interacao_unificacao.h"
#include "declaration/respostas_analise.h"

// The unification answered without windows, for quvcli: the files are
// those given, in order; the declarant is kept as stored; an establishment
// declared in more than one file keeps the first day of its first file when
// the movements allow it; the analysis is always asked for. Everything else
// is answered as the analysis' answers say.

namespace quv {

class RespostasUnificacao : public InteracaoUnificacao {
 public:
  // `respostas` must outlive this interaction.
  RespostasUnificacao(InteracaoRespostas& respostas,
                      std::vector<std::string> arquivos);

  bool ConfirmaDadosRegA(const std::string& titulo, const std::string& mensagem,
                         BlocoDeclarante& bloco) override;
  bool SelecionaArquivoUnificacao(const std::string& aviso,
                                  std::string& caminho) override;
  void AtualizaPainelUnificacao(const PainelUnificacao& painel) override;
  bool ConfirmaRegB(const std::string& tipo, const std::string& identificador,
                    const DadosRegB& dados, std::string& numero) override;

  void Mensagem(TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  bool PerguntaComTitulo(const std::string& titulo,
                         const std::string& texto) override;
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

 private:
  InteracaoRespostas& respostas_;
  std::vector<std::string> arquivos_;
  std::size_t proximo_ = 0;
};

}  // namespace quv
