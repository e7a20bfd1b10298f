#pragma once

#include <string>

#include "data/banco.h"

// The totals of an establishment's stock row follow its movements: every
// register that writes or deletes a movement recounts them inside its own
// transaction.

namespace quv {

// Counts the movements of QUVMOVCAD of the competência, type and
// identifier whose movement type is an admission (TABTIPOMOV.Tipo "1") and
// a dismissal ("2"), and writes them as TOTALADM and TOTALDESL of the
// matching QUVESTABESTQ row. Throws ErroBanco, so the caller's transaction
// rolls the whole save back.
void RecontaTotaisEstab(Banco& banco, int competencia, const std::string& tipo,
                        const std::string& identificador);

}  // namespace quv
