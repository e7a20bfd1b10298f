#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/banco.h"

// Conversion of deactivated CBO 2002 occupation codes to their
// replacements in the month's movements and corrections.

namespace quv {

// Rewrites, for each pair of TABCBO2000Desativado, the Cbo2000 of the
// movements of `competencia` ("aaaamm") and of the corrections declared in
// it (COMPTDECL) from the old code to the new one, in one transaction.
// Answers the number of rows changed; nullopt when a statement failed, and
// then nothing was changed. A blank or non-numeric competência changes
// nothing.
std::optional<std::int64_t> ConverteCBODesativados(
    Banco& banco, const std::string& competencia);

}  // namespace quv
