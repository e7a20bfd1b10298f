#pragma once

#include <string>

#include "declaration/analise/analise_estado.h"

// Conversion of a DOVRA file of an earlier competência into an ACERTO file:
// its movements become corrections of that competência, each establishment
// gets its record B after the user confirms its first day.

namespace quv {

// Rewrites `estado.linhas` as an ACERTO file; false when the conversion
// cannot be done, after showing the message of the step that stopped it (or
// listing the establishments to register), which becomes the analysis' stop
// message. `competenciaArquivo` is the file's competência as AAAAMM.
bool ConverteDovraParaAcerto(EstadoAnalise& estado,
                             const std::string& competenciaArquivo);

}  // namespace quv
