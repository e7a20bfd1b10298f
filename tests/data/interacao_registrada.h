/*
 * Test double for Interacao that keeps every message with its type and every question in public
 * vectors, and answers each Pergunta with the value given at construction. Folder selection and
 * code lookup clear their output and return false, so callers act as if the user cancelled; focus
 * and report printing do nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/interacao.h"

namespace quv::teste {

// Records the messages and questions of the database's opening and answers
// every question with `resposta`.
class InteracaoRegistrada : public Interacao {
 public:
  explicit InteracaoRegistrada(bool resposta = false) : resposta_(resposta) {}

  std::vector<std::string> mensagens;
  std::vector<TipoMensagem> tipos;
  std::vector<std::string> perguntas;

  void Mensagem(TipoMensagem tipo, const std::string& texto) override {
    tipos.push_back(tipo);
    mensagens.push_back(texto);
  }
  bool Pergunta(const std::string& texto) override {
    perguntas.push_back(texto);
    return resposta_;
  }
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string& pasta) override {
    // Clearing the output means a caller that ignores the false return never gets a stale path.
    pasta.clear();
    return false;
  }
  bool ConsultaCodigoDescricao(const ConsultaCodigo&,
                               std::string& codigo) override {
    // Cleared for the same reason as the folder: no leftover code reaches the caller.
    codigo.clear();
    return false;
  }
  void ImprimeRelatorio(const Relatorio&) override {}

 private:
  bool resposta_;
};

}  // namespace quv::teste
