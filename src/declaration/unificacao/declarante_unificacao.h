#pragma once

#include "data/banco.h"
#include "data/declarante.h"
#include "declaration/unificacao/dados_reg_a.h"
#include "declaration/unificacao/interacao_unificacao.h"

// The declarant confirmation that opens a unification: the declarant of
// QuvD00 shown in its dialog and, when the user changed it, written back.

namespace quv {

// The dialog's block of the declarant: type, identifier, razão social,
// address and the contact block as a record of 240 characters holds it.
BlocoDeclarante BlocoDoDeclarante(const Declarante& declarante);

// Writes a changed declarant to QuvD00 (a blank extension, e-mail or CPF
// clears its column) and, when the confirmed type and identifier are those
// of a registered establishment, its razão social, address, CEP, UF, DDD,
// telephone and e-mail there too; an establishment's type and identifier
// are never rewritten. One transaction.
void GravaDeclaranteConfirmado(Banco& banco, const BlocoDeclarante& bloco);

// Shows the dialog with the declarant of QuvD00 and writes back what the
// user changed; false when the user does not confirm.
bool ConfirmaDeclaranteUnificacao(Banco& banco, InteracaoUnificacao& interacao);

}  // namespace quv
