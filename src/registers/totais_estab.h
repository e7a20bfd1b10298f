#pragma once

#include <string>

#include "data/banco.h"

// The admission and dismissal totals of an establishment's stock row,
// which are never typed: every register that writes movements recounts
// them inside its own save transaction.

namespace quv {

// Recounts TOTALADM and TOTALDESL of the QUVESTABESTQ row of the
// competência (aaaamm), type and identifier from the movements of QUVMOVCAD
// whose TABTIPOMOV type is "1" and "2". False when a statement failed; the
// caller then rolls its save back and tells the user.
bool RecontaTotaisEstab(Banco& banco, int competencia, const std::string& tipo,
                        const std::string& identificador);

}  // namespace quv
