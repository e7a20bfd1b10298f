/*
 * Test double for Interacao that records each message, message type, question and focus request in
 * call order. Questions are answered from the respostas queue, and the code lookup is answered
 * with ufEscolhida. Limpa empties the records between steps but leaves the queue and the chosen UF
 * as they are.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "rules/interacao.h"

namespace quv::teste {

// Records what the core showed and answers its questions from a queue
// (No when the queue is empty).
class InteracaoGravada : public Interacao {
 public:
  // Consumed front first, one answer per Pergunta.
  std::deque<bool> respostas;
  std::string ufEscolhida;  // empty: the lookup is cancelled

  std::vector<std::string> mensagens;
  std::vector<TipoMensagem> tipos;
  std::vector<std::string> perguntas;
  std::vector<std::string> focos;

  void Mensagem(TipoMensagem tipo, const std::string& texto) override {
    tipos.push_back(tipo);
    mensagens.push_back(texto);
  }
  bool Pergunta(const std::string& texto) override {
    perguntas.push_back(texto);
    if (respostas.empty()) return false;
    bool resposta = respostas.front();
    respostas.pop_front();
    return resposta;
  }
  void Foca(const std::string& campo) override { focos.push_back(campo); }
  // Folder selection always reports a cancel with an empty folder.
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string& pasta) override {
    pasta.clear();
    return false;
  }
  bool ConsultaCodigoDescricao(const ConsultaCodigo&,
                               std::string& codigo) override {
    codigo = ufEscolhida;
    // The lookup succeeds only when a UF has been set.
    return !codigo.empty();
  }
  void ImprimeRelatorio(const Relatorio&) override {}

  void Limpa() {
    mensagens.clear();
    tipos.clear();
    perguntas.clear();
    focos.clear();
  }
};

}  // namespace quv::teste
