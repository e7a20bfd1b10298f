/*
 * Plays the analyser's dialogs from answers fixed in advance: each question is recognised by the
 * start of its text and answered from RespostasAnalise. Messages, the error header and the
 * unregistered list are recorded for the caller. A refusing answer goes through Para, which keeps
 * only the first reason and returns false, so the caller is answered No. Some refusals only set a
 * flag that a later call reads: a refused replacement turns a later folder choice into an
 * ArquivoExistente stop, and a refused correspondence tells Reclassifica which reason to give.
 */
#include "declaration/analise/respostas_analise.h"

#include <utility>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/confirma_contato.h"
#include "reclass/modelo_reclassificacao.h"

namespace quv {

namespace {

// The start of each question the analyser asks.
const char* const kPerguntaConversao =
    "A competência do arquivo selecionado"_cp;
const char* const kPerguntaGravacao =
    "O arquivo foi analisado, está correto"_cp;
const char* const kPerguntaSubstituicao = "Arquivo já existe."_cp;

bool ComecaCom(const std::string& texto, const char* inicio) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  return texto.rfind(inicio, 0) == 0;
}

// The file name that ends the folder chooser's title
// ("Selecione o Diretório destino do arquivo DVRA2011.M03").
std::string ArquivoDoTitulo(const std::string& titulo) {
  const std::string marca = "arquivo ";
  // The last "arquivo " is used, so the example title gives "DVRA2011.M03"; a title without it
  // gives an empty name.
  auto posicao = titulo.rfind(marca);
  return posicao == std::string::npos ? std::string()
                                      : titulo.substr(posicao + marca.size());
}

// A masked field keeps only what its mask takes: the separators a user
// may type with the number are dropped.
std::string SemSeparadores(const std::string& texto) {
  std::string limpo;
  for (char c : RemovePontuacao(texto))
    if (c != ' ' && c != '(' && c != ')') limpo += c;
  return limpo;
}

// The given values typed over the fields the dialog shows.
void InformaContato(const ContatoInformado& dado, BlocoContato& bloco) {
  auto informa = [](const std::optional<std::string>& valor, std::string& campo,
                    bool mascarado) {
    // An absent value leaves the field as shown; only the CPF, CEP, DDD, telephone and extension
    // are cleaned of separators.
    if (valor) campo = mascarado ? SemSeparadores(*valor) : *valor;
  };
  informa(dado.contato, bloco.contato, false);
  informa(dado.email, bloco.email, false);
  informa(dado.cpf, bloco.cpf, true);
  informa(dado.cep, bloco.cep, true);
  informa(dado.uf, bloco.uf, false);
  informa(dado.ddd, bloco.ddd, true);
  informa(dado.telefone, bloco.telefone, true);
  informa(dado.ramal, bloco.ramal, true);
}

Parada Motivo(MotivoParada motivo) {
  Parada parada;
  parada.motivo = motivo;
  return parada;
}

}  // namespace

InteracaoRespostas::InteracaoRespostas(RespostasAnalise respostas, Banco& banco,
                                       const Referencias& referencias)
    : respostas_(std::move(respostas)),
      banco_(banco),
      referencias_(referencias) {}

bool InteracaoRespostas::Para(Parada parada) {
  // Only the first stop is kept, and returning false lets each caller hand back Para's result as
  // its No.
  if (parada_.motivo == MotivoParada::Nenhum) parada_ = std::move(parada);
  return false;
}

void InteracaoRespostas::Mensagem(TipoMensagem tipo, const std::string& texto) {
  mensagens_.push_back({tipo, texto});
}

bool InteracaoRespostas::Pergunta(const std::string& texto) {
  if (ComecaCom(texto, kPerguntaConversao)) {
    // A refused conversion is recorded as a stop, unlike the two questions below, which only flag
    // the refusal.
    if (respostas_.converter) return true;
    return Para(Motivo(MotivoParada::ConversaoNaoPedida));
  }
  if (ComecaCom(texto, kPerguntaGravacao)) {
    if (respostas_.pastaGravacao) return true;
    gravacaoRecusada_ = true;
    return false;
  }
  if (ComecaCom(texto, kPerguntaSubstituicao)) {
    if (respostas_.substituir) return true;
    // Read by SelecionaDiretorio, which then stops with the file's name and the given folder.
    substituicaoRecusada_ = true;
    return false;
  }
  return false;
}

bool InteracaoRespostas::PerguntaComTitulo(const std::string&,
                                           const std::string& texto) {
  // Only the correspondence question is matched by its whole text; for the others the title is
  // ignored.
  if (texto != ModeloReclassificacao::kPerguntaCorrespondencia)
    return Pergunta(texto);
  // Kept so that Reclassifica can tell a refused correspondence from a refused code.
  correspondenciaRecusada_ = !respostas_.confirmarCorrespondencia;
  return respostas_.confirmarCorrespondencia;
}

void InteracaoRespostas::Foca(const std::string&) {}

bool InteracaoRespostas::SelecionaDiretorio(const std::string& titulo,
                                            const std::string&,
                                            std::string& pasta) {
  pasta.clear();
  if (!respostas_.pastaGravacao) return false;
  if (substituicaoRecusada_) {
    Parada parada = Motivo(MotivoParada::ArquivoExistente);
    parada.arquivo = ArquivoDoTitulo(titulo);
    parada.pasta = *respostas_.pastaGravacao;
    return Para(std::move(parada));
  }
  pasta = *respostas_.pastaGravacao;
  return true;
}

bool InteracaoRespostas::ConsultaCodigoDescricao(const ConsultaCodigo&,
                                                 std::string& codigo) {
  codigo.clear();
  return false;
}

void InteracaoRespostas::AtualizaPainel(const PainelAnalise&) {}

EscolhaDados InteracaoRespostas::DadosAutor(const Declarante&,
                                            const std::string&) {
  return respostas_.autor;
}

EscolhaDados InteracaoRespostas::DadosContato(std::size_t, const Declarante&,
                                              const std::string&) {
  return respostas_.contato;
}

bool InteracaoRespostas::ConfirmaContato(std::size_t tamanho,
                                         const std::string&, const std::string&,
                                         BlocoContato& bloco) {
  // The given values are typed over the shown fields, then the dialog's preparation and check run
  // on them; a code of 0 accepts.
  InformaContato(respostas_.responsavel, bloco);
  PreparaBlocoContato(tamanho, bloco);
  ConferenciaContato conferencia =
      ConfirmaBlocoContato(tamanho, bloco, referencias_);
  if (conferencia.codigo == 0) return true;
  // The refusal is also recorded as an error message, so UltimoErro reports it.
  Mensagem(TipoMensagem::Erro, conferencia.mensagem);
  Parada parada = Motivo(MotivoParada::ContatoRecusado);
  parada.campo = conferencia.campo;
  parada.mensagem = conferencia.mensagem;
  return Para(std::move(parada));
}

bool InteracaoRespostas::ConfirmaPrimeiroDia(DadosPrimeiroDia& dados) {
  auto numero = respostas_.primeirosDias.find(dados.chave);
  // Without an answer for the establishment the shown number stands; either way the confirmation
  // succeeds.
  if (numero != respostas_.primeirosDias.end()) dados.numero = numero->second;
  return true;
}

// The reclassification window as a user fills it: the code typed, the
// field left for "&Gravar" (its check), then "&Gravar" (the correspondence
// question and the store).
bool InteracaoRespostas::Reclassifica(const PedidoReclassificacao& pedido,
                                      std::string& cnae20) {
  cnae20.clear();
  auto resposta = respostas_.reclassificacoes.find(pedido.cnaeAntigo);
  // Built before the lookup so that every failure below carries the request.
  Parada parada = Motivo(MotivoParada::ReclassificacaoFaltando);
  parada.pedido = pedido;
  if (resposta == respostas_.reclassificacoes.end())
    return Para(std::move(parada));
  const std::string& codigo = resposta->second;
  // The model asks its questions and shows its messages through this object, so they reach
  // Pergunta, PerguntaComTitulo and Mensagem.
  ModeloReclassificacao modelo(banco_, referencias_, *this, pedido);
  // Only a message raised by this attempt, counted past this mark, becomes the stop's message.
  const std::size_t mostradas = mensagens_.size();
  // Reset so that a refusal from an earlier reclassification does not label this one.
  correspondenciaRecusada_ = false;
  // Stops at the first step that fails; the subclass is read only after the store succeeds.
  if (modelo.Define(codigo) && modelo.Sai(ModeloReclassificacao::kBtnGravar) &&
      modelo.Grava()) {
    cnae20 = modelo.Escolhido();
    return true;
  }
  parada.codigo = codigo;
  parada.motivo = correspondenciaRecusada_
                      ? MotivoParada::SemCorrespondencia
                      : MotivoParada::ReclassificacaoRecusada;
  if (mensagens_.size() > mostradas) parada.mensagem = mensagens_.back().texto;
  return Para(std::move(parada));
}

bool InteracaoRespostas::MostraConfirmacao(const ListaConfirmacao& lista) {
  if (respostas_.aceitarAvisos) return true;
  Parada parada = Motivo(MotivoParada::ListaCancelada);
  parada.titulo = lista.titulo;
  return Para(std::move(parada));
}

bool InteracaoRespostas::MostraCaso6(const std::vector<LinhaOcorrencia>&) {
  if (respostas_.aceitarAvisos) return true;
  return Para(Motivo(MotivoParada::Caso6Cancelado));
}

void InteracaoRespostas::MostraErros(const CabecalhoErros& cabecalho,
                                     const std::vector<LinhaErro>&) {
  // Only the header is kept; the error lines are dropped.
  cabecalho_ = cabecalho;
}

void InteracaoRespostas::MostraEstabNCad(const std::string& texto,
                                         const std::vector<LinhaErro>& erros) {
  Mensagem(TipoMensagem::Erro, texto);
  naoCadastrados_ = erros;
}

std::string InteracaoRespostas::UltimoErro() const {
  // Searched from the end, skipping messages of other types.
  for (auto it = mensagens_.rbegin(); it != mensagens_.rend(); ++it)
    if (it->tipo == TipoMensagem::Erro) return it->texto;
  return {};
}

}  // namespace quv
