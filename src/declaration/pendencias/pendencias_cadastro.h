#pragma once

#include <vector>

#include "data/banco.h"
#include "declaration/pendencias/pendencias.h"
#include "rules/referencias.h"

// The items the file would not show: what the registers hold for the month
// that the generator leaves out or that no record carries.

namespace quv {

// Movements of the competência (AAAAMM) whose establishment is not
// registered, has no stock row in the month (a closed one names its
// closing) or has no number of employees on the first day.
std::vector<Pendencia> PendenciasDosMovimentos(Banco& banco,
                                               std::int64_t competencia);

// Movements of the competência and corrections declared in it whose CBO
// is deactivated (with the code that replaces it) or in the list of codes
// that may not be declared.
std::vector<Pendencia> PendenciasDosCbo(Banco& banco,
                                        const Referencias& referencias,
                                        std::int64_t competencia);

// The competência and minimum wage not set, and the month's DOVRA file
// already generated.
std::vector<Pendencia> PendenciasDosParametros(
    Banco& banco, const ParametrosSistema& parametros);

}  // namespace quv
