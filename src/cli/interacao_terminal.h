#pragma once

#include <string>

#include "base/interacao.h"
#include "base/recusa.h"

namespace quv::cli {

// The dialogs of a command answered on the terminal: messages written out
// (errors to standard error), every question answered by one option
// (Yes when it was given) and shown with its answer; windows are never
// opened (folder choice and lookups answer "cancelled").
class InteracaoTerminal : public Interacao {
 public:
  // `opcaoSim` names the option that answers Yes, for the hint printed
  // with a No; `tudoNoErro` sends every message to standard error, leaving
  // standard output to the command.
  InteracaoTerminal(bool sim, std::string opcaoSim, bool tudoNoErro = false);

  void Mensagem(TipoMensagem tipo, const std::string& texto) override;
  bool Pergunta(const std::string& texto) override;
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string& titulo, const std::string& inicial,
                          std::string& pasta) override;
  bool ConsultaCodigoDescricao(const ConsultaCodigo& consulta,
                               std::string& codigo) override;

  bool MostrouErro() const { return mostrouErro_; }

 private:
  void Escreve(const std::string& texto, bool erro);

  bool sim_;
  std::string opcaoSim_;
  bool tudoNoErro_;
  bool mostrouErro_ = false;
};

// Writes a refusal's message as the error box shows it, when it has one.
void MostraRecusa(const Recusa& recusa, Interacao& interacao);

}  // namespace quv::cli
