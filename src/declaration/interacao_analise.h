#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/declarante.h"
#include "declaration/tabelas_analise.h"
#include "rules/interacao.h"

// What the analyser asks or shows while it runs: the analysis window's
// panels, the declarant, contact and first-day dialogs, the reclassification
// window, the confirmation lists, the stock occurrences and the error list.
// The desktop program answers with its windows, quvcli with its options.

namespace quv {

// What the analysis window shows.
struct PainelAnalise {
  std::string nomeArquivo;         // the path, or the caller's title
  std::string status;              // "AGUARDE - Analisando arquivo", ...
  std::string totalRegistros;      // lines of the file
  std::string totalEstabelecimentos;
  std::string totalMovimentos;
  std::string declarante;          // "CNPJ: ... => razão social"
  long analisados = 0;             // records processed (also the progress)
  long maximo = 0;                 // progress maximum
};

// Answer of the dialogs that compare the program's data with the file's.
enum class EscolhaDados { Aplicativo = 1, Arquivo = 2, Cancela = 3 };

// Contact block of the contact confirmation dialog.
struct BlocoContato {
  std::string contato;
  std::string cep;
  std::string uf;
  std::string ddd;
  std::string telefone;
  std::string ramal;
  std::string email;
  std::string cpf;
};

// The first-day confirmation of an establishment.
struct DadosPrimeiroDia {
  std::string tipoTexto;             // "CNPJ" or "CEI"
  std::string identificadorExibido;  // formatted
  std::string legendaNumero;         // "Primeiro dia em MM/AAAA:"
  std::string numero;                // employees on the first day
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string cep;
  std::string uf;
};

// An establishment whose activity code is an old CNAE 1.x class.
struct PedidoReclassificacao {
  std::string tipoTexto;               // "CNPJ" or "CEI"
  std::string identificadorFormatado;
  std::string razaoSocial;
  std::string tipoIdentificador;       // "1" or "2"
  std::string identificador;           // 14 digits
  std::string cnaeAntigo;              // five digits
};

// One confirmation list: its category, title, visible columns (column names
// of QuvPisZerado, in order) and rows.
struct ListaConfirmacao {
  std::string categoria;
  std::string titulo;
  std::vector<std::string> colunas;
  std::vector<LinhaAviso> linhas;
};

// The declarant of record A as the error window and its report show it.
struct CabecalhoErros {
  std::string titulo;  // "ERRO(S) ENCONTRADO(S) NO ARQUIVO ... - COMPETÊNCIA: MM/AAAA"
  std::string identificacao;
  std::string razaoSocial;
  std::string endereco;
  std::string uf;
  std::string cep;
  std::string ddd;
  std::string telefone;
  std::string ramal;
  std::string totalEstabelecimentos;
  std::string totalMovimentos;
  std::string contato;
  std::string email;
};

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
