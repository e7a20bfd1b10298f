#pragma once

#include <string>

#include "declaration/analise/confirma_contato.h"
#include "declaration/analise/dados_dialogos.h"
#include "rules/referencias.h"

// The declarant confirmation before files are unified, without its window:
// the contact block of the contact confirmation plus the declarant's type,
// identifier, razão social and address, their checks and the order in which
// "C&onfirmar" runs them. Records are always of 240 characters here.

namespace quv {

// The declarant and its contact as exchanged with the dialog.
struct BlocoDeclarante {
  std::string tipo;           // "1" CNPJ, "2" CEI
  std::string identificador;  // 14 characters; a CEI as "00" + 12 digits
  std::string razaoSocial;
  std::string endereco;
  BlocoContato contato;
  bool alterado = false;  // on return: "&Alterar" was pressed
};

// The declarant fields as the dialog holds them: the type last chosen and
// the identifier as typed (14 places for a CNPJ, 12 for a CEI).
struct CamposDeclarante {
  std::string tipo;
  std::string identificador;
  std::string razaoSocial;
  std::string endereco;
};

// The declarant fields checked on leaving and by "C&onfirmar".
enum class CampoDeclarante { Identificador, RazaoSocial, Endereco };

// Component name of a field: "medidentificador", "edrazaosocial" or
// "edendereco".
std::string NomeCampoDeclarante(CampoDeclarante campo);

// Entry mask of the identifier field for a type: CNPJ
// "99.999.999/9999-99;0;_" for "1", CEI "99999.99999-99;0;_" otherwise.
std::string MascaraIdentificador(const std::string& tipo);

// The fields as shown on opening: type "1" stays "1" with the whole
// identifier, any other type becomes "2" with characters 3 to 14; razão
// social and address in upper case.
CamposDeclarante MostraDeclarante(const BlocoDeclarante& bloco);

// The identifier in hand: the field's trimmed text zero-filled on the left
// to 14 characters.
std::string IdentificadorEmMaos(const std::string& campo);

// The check run when `campo` is left: normalises the field as the dialog
// shows it afterwards and answers accepted or the refusal (always one that
// enables the fields first).
ConferenciaContato ConfereCampoDeclarante(CampoDeclarante campo,
                                          CamposDeclarante& campos,
                                          const Referencias& referencias);

// How "C&onfirmar" ends: closed with OK, or kept open on the refused field
// (declarant or contact) so the user can correct it; only "&Cancelar"
// gives up.
enum class FimConfirmacao { Aceita, Permanece };

// The result of "C&onfirmar": how it ends and the refusal to show.
struct ConfirmacaoDeclarante {
  FimConfirmacao fim = FimConfirmacao::Aceita;
  ConferenciaContato recusa;
};

// "C&onfirmar": identifier, razão social and address, stopping at the first
// refusal; then the contact confirmation of records of 240 characters.
ConfirmacaoDeclarante ConfirmaDeclarante(CamposDeclarante& campos,
                                         BlocoContato& contato,
                                         const Referencias& referencias);

// The block returned on closing: the contact as the fields hold it, the type
// last chosen, the identifier in hand, razão social and address.
BlocoDeclarante DevolveDeclarante(const CamposDeclarante& campos,
                                  const BlocoContato& contato, bool alterado);

}  // namespace quv
