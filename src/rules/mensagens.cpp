/*
 * Turns an error number into its text by padding it to a table key and looking that key up in
 * Referencias. The other functions reuse that text: MostraErro shows it, RecusaDoErro packs it
 * with the field into a Recusa, and MostraErroFoco shows it and then returns the focus.
 */
#include "rules/mensagens.h"

#include <cstdio>
#include <utility>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "rules/referencias.h"

namespace quv {

namespace {

// The message-table key of an error number: at least three digits.
std::string ChaveMensagem(int codigo) {
  char chave[16];
  // "%.3d" pads with zeros to at least three digits: 9 gives "009", and 1234 stays "1234".
  std::snprintf(chave, sizeof chave, "%.3d", codigo);
  return chave;
}

}  // namespace

std::string TextoMensagem(int codigo, const Referencias& referencias) {
  std::string chave = ChaveMensagem(codigo);
  const std::string_view* texto = referencias.Mensagem(chave);
  if (texto == nullptr)
    return "Mensagem de Erro não encontrada.\rCógido do Erro: "_cp + chave;
  // The key is reused as the result, giving for example "009 - " followed by the message.
  return chave.append(" - ").append(*texto);
}

void MostraErro(int codigo, const Referencias& referencias,
                Interacao& interacao) {
  interacao.Mensagem(TipoMensagem::Erro, TextoMensagem(codigo, referencias));
}

Recusa RecusaDoErro(int codigo, std::string campo,
                    const Referencias& referencias) {
  return {std::move(campo), codigo, TextoMensagem(codigo, referencias)};
}

void MostraErroFoco(int codigo, const std::string& campo,
                    const Referencias& referencias, Interacao& interacao) {
  MostraErro(codigo, referencias, interacao);
  // The focus moves only after the message call returns.
  interacao.Foca(campo);
}

}  // namespace quv
