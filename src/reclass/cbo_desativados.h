#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/literal_cp1252.h"
#include "data/banco.h"

// Conversion of deactivated CBO 2002 occupation codes to their
// replacements in the month's movements and corrections.

namespace quv {

// The warning shown when the conversion changed at least one row.
inline constexpr const char* kMensagemCBOConvertidos =
    "Nesta versão houve alteração na CBO2000.\rNa sua base existiam "_cp
    "CBO's que foram desativados.\rEstes CBO's já foram convetidos.\r"_cp
    "Maiores informações na Ajuda, item 'O que há de novo?'"_cp;

// Rewrites, for each pair of TABCBO2000Desativado, the Cbo2000 of the
// movements of `competencia` ("aaaamm") and of the corrections declared in
// it (COMPTDECL) from the old code to the new one, in one transaction.
// Answers the number of rows changed; nullopt when a statement failed, and
// then nothing was changed. A blank or non-numeric competência changes
// nothing.
std::optional<std::int64_t> ConverteCBODesativados(
    Banco& banco, const std::string& competencia);

}  // namespace quv
