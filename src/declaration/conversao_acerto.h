#pragma once

#include <string>

#include "declaration/analise_estado.h"

// Conversion of a DOVRA file of an earlier competência into an ACERTO file:
// its movements become corrections of that competência, each establishment
// gets its record B after the user confirms its first day.

namespace quv {

// Rewrites `estado.linhas` as an ACERTO file; false (after its message, or
// after listing the establishments to register) when the conversion cannot
// be done. `competenciaArquivo` is the file's competência as AAAAMM.
bool ConverteDovraParaAcerto(EstadoAnalise& estado,
                             const std::string& competenciaArquivo);

}  // namespace quv
