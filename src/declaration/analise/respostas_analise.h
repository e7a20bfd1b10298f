#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/banco.h"
#include "declaration/analise/interacao_analise.h"
#include "rules/referencias.h"

// The analyser's dialogs answered from answers given before the analysis
// starts instead of windows: quvcli's options, the benchmarks and the fuzz
// target. The contact confirmation and the reclassification run the checks
// of their dialogs over the given values. Every message is recorded; when
// an answer stops the analysis, the reason is kept for the caller to word.
// Texts are Windows-1252.

namespace quv {

// Values given for the fields of the contact confirmation; an absent one
// keeps what the dialog shows (the file's record Z or the declarant, and
// the CEP, UF and telephone of record A).
struct ContatoInformado {
  std::optional<std::string> contato;
  std::optional<std::string> email;
  std::optional<std::string> cpf;
  std::optional<std::string> cep;
  std::optional<std::string> uf;
  std::optional<std::string> ddd;
  std::optional<std::string> telefone;
  std::optional<std::string> ramal;
};

// The answers given beforehand.
struct RespostasAnalise {
  EscolhaDados autor = EscolhaDados::Arquivo;
  EscolhaDados contato = EscolhaDados::Arquivo;
  ContatoInformado responsavel;
  bool aceitarAvisos = false;
  bool converter = false;
  std::map<std::string, std::string> reclassificacoes;  // class -> subclass
  // Confirms a subclass that does not correspond to its old class.
  bool confirmarCorrespondencia = false;
  std::optional<std::string> pastaGravacao;  // with its separator
  bool substituir = false;
  // Employees on the first day confirmed for an establishment (type and
  // identifier zero-filled to 14) in place of the number shown.
  std::map<std::string, std::string> primeirosDias;
};

// Why the answers stopped the analysis.
enum class MotivoParada {
  Nenhum,
  ConversaoNaoPedida,       // a DOVRA file of an earlier competência
  ArquivoExistente,         // `arquivo` exists in `pasta`
  ReclassificacaoFaltando,  // no subclass for `pedido`'s old class
  ReclassificacaoRecusada,  // `codigo` refused with `mensagem`
  SemCorrespondencia,       // `codigo` does not correspond, not confirmed
  ContatoRecusado,          // field `campo` refused with `mensagem`
  ListaCancelada,           // the confirmation list `titulo`
  Caso6Cancelado,           // the stock occurrences
};

struct Parada {
  MotivoParada motivo = MotivoParada::Nenhum;
  std::string campo;     // component name of the refused contact field
  std::string mensagem;  // the refusing rule's message
  std::string titulo;
  std::string arquivo;
  std::string pasta;
  PedidoReclassificacao pedido;
  std::string codigo;  // the subclass given
};

// A message box as it was shown.
struct MensagemRegistrada {
  TipoMensagem tipo;
  std::string texto;
};

class InteracaoRespostas : public InteracaoAnalise {
 public:
  // `banco` and `referencias` serve the checks of the contact and
  // reclassification answers and must outlive the interaction; a
  // reclassification accepted here is stored in `banco`.
  InteracaoRespostas(RespostasAnalise respostas, Banco& banco,
                     const Referencias& referencias);

  void Mensagem(TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  bool PerguntaComTitulo(const std::string& titulo,
                         const std::string& texto) override;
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

  // Every message shown, in order.
  const std::vector<MensagemRegistrada>& Mensagens() const {
    return mensagens_;
  }

  // The first answer that stopped the analysis; motivo Nenhum when none
  // did.
  const Parada& ParadaPorResposta() const { return parada_; }

  // The text of the last error message shown, empty when none was.
  std::string UltimoErro() const;

  // The declarant header the error window was shown with, when it was.
  const std::optional<CabecalhoErros>& CabecalhoMostrado() const {
    return cabecalho_;
  }

  // The establishments a conversion listed to be registered first.
  const std::vector<LinhaErro>& NaoCadastrados() const {
    return naoCadastrados_;
  }

  // Whether "Grava Arquivo?" was answered No for want of a folder.
  bool GravacaoRecusada() const { return gravacaoRecusada_; }

 private:
  bool Para(Parada parada);

  RespostasAnalise respostas_;
  Banco& banco_;
  const Referencias& referencias_;
  std::vector<MensagemRegistrada> mensagens_;
  Parada parada_;
  std::optional<CabecalhoErros> cabecalho_;
  std::vector<LinhaErro> naoCadastrados_;
  bool substituicaoRecusada_ = false;
  bool gravacaoRecusada_ = false;
  bool correspondenciaRecusada_ = false;
};

}  // namespace quv
