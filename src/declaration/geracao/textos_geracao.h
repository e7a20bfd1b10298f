#pragma once

#include "base/literal_cp1252.h"

// Texts shared by the commands that build a file and then offer to analyse
// it: the generator and the conversion of older correction files.

namespace quv {

inline constexpr const char* kNenhumRegistro = "Nenhum Registro encontrado.";

inline constexpr const char* kPerguntaAnalisa =
    "O Arquivo foi GERADO e necessita \rser ANALISADO para posterior "
    "gravação.\rAnalisa o arquivo agora?"_cp;

inline constexpr const char* kGeracaoCancelada =
    "Geração do Arquivo CANCELADA."_cp;

}  // namespace quv
