#pragma once

#include <cstddef>
#include <string>

#include "declaration/analise/dados_dialogos.h"
#include "declaration/layout/layout.h"
#include "rules/referencias.h"

// The contact confirmation dialog without its window: how the given values
// are held by its fields and the checks "C&onfirmar" runs over them. Shared
// by the window and by quvcli, which answers the dialog as shown.

namespace quv {

// The checked fields of the dialog.
enum class CampoContato { CPF, Contato, CEP, UF, DDD, Telefone, Email };

// Answer of a refused zero CPF, which has no number in the message table.
inline constexpr int kCPFZerado = -1;

// Answer of a field holding a control character (kMensagemCaractereControle).
inline constexpr int kCaractereControle = -2;

// What a check answered: 0 when accepted, else the rule's number (or
// kCPFZerado), the refused field's component name and the text of the error
// message shown on it.
struct ConferenciaContato {
  int codigo = 0;
  std::string campo;
  std::string mensagem;
  bool habilitaEdicao = false;  // the refusal enables the fields first
};

// Component name of a field: "medCPF", "edContato", "medcep", "medUF",
// "medDDD", "medtelefone" or "EdE_mail".
std::string NomeCampoContato(CampoContato campo);

// The block as the fields hold it once the caller set it: contact and UF in
// upper case, e-mail in lower case, DDD and telephone blank-filled on the
// right to 4 and 8, and the CPF kept only for records of 240 characters when
// it is not eleven zeros.
void PreparaBlocoContato(std::size_t tamanho, BlocoContato& bloco);

// The check run when `campo` is left: normalises the field as the dialog
// shows it afterwards and answers accepted or the refusal.
ConferenciaContato ConfereCampoContato(CampoContato campo, BlocoContato& bloco,
                                       const Referencias& referencias);

// "C&onfirmar": contact name, CEP, UF, DDD, telephone, e-mail and CPF, in
// this order, stopping at the first refusal. For records other than 240
// characters the CPF field is hidden and comes back empty. A refusal keeps
// the dialog open on its field.
ConferenciaContato ConfirmaBlocoContato(std::size_t tamanho,
                                        BlocoContato& bloco,
                                        const Referencias& referencias);

}  // namespace quv
