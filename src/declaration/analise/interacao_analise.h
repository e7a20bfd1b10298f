#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "data/declarante.h"
#include "declaration/analise/dados_dialogos.h"

// What the analyser asks or shows while it runs: the analysis window's
// panels, the declarant, contact and first-day dialogs, the reclassification
// window, the confirmation lists, the stock occurrences and the error list.
// The desktop program answers with its windows, quvcli with its options.

namespace quv {

class InteracaoAnalise : public Interacao {
 public:
  // The analysis window's panels changed.
  virtual void AtualizaPainel(const PainelAnalise& painel) = 0;

  // Record A differs from the declarant: which data to use.
  virtual EscolhaDados DadosAutor(const Declarante& aplicativo,
                                  const std::string& registroA) = 0;

  // Record Z differs from the contact: which data to use.
  virtual EscolhaDados DadosContato(std::size_t tamanho,
                                    const Declarante& aplicativo,
                                    const std::string& registroZ) = 0;

  // Contact confirmation before saving; true with the block as confirmed.
  virtual bool ConfirmaContato(std::size_t tamanho, const std::string& titulo,
                               const std::string& mensagem,
                               BlocoContato& bloco) = 0;

  // First-day confirmation; true with the data as confirmed.
  virtual bool ConfirmaPrimeiroDia(DadosPrimeiroDia& dados) = 0;

  // Reclassification window: true with the chosen seven-digit code, false
  // when the user cancels.
  virtual bool Reclassifica(const PedidoReclassificacao& pedido,
                            std::string& cnae20) = 0;

  // A confirmation list: true for "C&onfirma".
  virtual bool MostraConfirmacao(const ListaConfirmacao& lista) = 0;

  // The stock occurrences: true for "C&onfirma".
  virtual bool MostraCaso6(const std::vector<LinhaOcorrencia>& ocorrencias) = 0;

  // The error list, printable from its window.
  virtual void MostraErros(const CabecalhoErros& cabecalho,
                           const std::vector<LinhaErro>& erros) = 0;

  // Establishments to register before a conversion can go on.
  virtual void MostraEstabNCad(const std::string& texto,
                               const std::vector<LinhaErro>& erros) = 0;
};

}  // namespace quv
