/*
 * Answers a command's dialogs on the terminal. Escreve sends error messages, or every text when
 * tudoNoErro_ is set, to standard error and the rest to standard output. Each question prints its
 * text and then the fixed answer held in sim_. Folder choice and code lookups clear their
 * out-parameter and answer false, as if cancelled. Once any error message passes through Mensagem,
 * MostrouErro reports true.
 */
#include "cli/interacao_terminal.h"

#include "base/literal_cp1252.h"
#include "cli/saida.h"

namespace quv::cli {

InteracaoTerminal::InteracaoTerminal(bool sim, std::string opcaoSim,
                                     bool tudoNoErro)
    : sim_(sim), opcaoSim_(std::move(opcaoSim)), tudoNoErro_(tudoNoErro) {}

void InteracaoTerminal::Escreve(const std::string& texto, bool erro) {
  if (erro || tudoNoErro_)
    EscreveErro(texto);
  else
    cli::Escreve(texto);
}

void InteracaoTerminal::Mensagem(TipoMensagem tipo, const std::string& texto) {
  bool erro = tipo == TipoMensagem::Erro;
  // The flag only ever turns on, so one error message anywhere in the run keeps MostrouErro true.
  mostrouErro_ |= erro;
  Escreve(texto, erro);
}

bool InteracaoTerminal::Pergunta(const std::string& texto) {
  Escreve(texto, false);
  // A No names opcaoSim_ in the hint, so the user learns which option would have answered Yes.
  Escreve(sim_ ? std::string("Resposta: Sim")
               : "Resposta: Não (use "_cp + opcaoSim_ + " para responder Sim)",
          false);
  return sim_;
}

bool InteracaoTerminal::SelecionaDiretorio(const std::string&,
                                           const std::string&,
                                           std::string& pasta) {
  // Clearing the out-parameter means a caller never sees a stale folder alongside the cancelled
  // answer.
  pasta.clear();
  return false;
}

bool InteracaoTerminal::ConsultaCodigoDescricao(const ConsultaCodigo&,
                                                std::string& codigo) {
  codigo.clear();
  return false;
}

void MostraRecusa(const Recusa& recusa, Interacao& interacao) {
  if (!recusa.texto.empty())
    interacao.Mensagem(TipoMensagem::Erro, recusa.texto);
}

}  // namespace quv::cli
