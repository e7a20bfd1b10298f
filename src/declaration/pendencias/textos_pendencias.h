#pragma once

#include "base/literal_cp1252.h"

// Where each register is reached from the main window, for the lines that
// say what to do, and the texts those lines share.

namespace quv {

inline constexpr const char* kMenuEstabelecimentos =
    "Gerador › Cadastro de Estabelecimentos"_cp;
inline constexpr const char* kMenuMovimentos =
    "Gerador › Cadastro de Admissões/Desligamentos"_cp;
inline constexpr const char* kMenuAcertos = "Acerto › Cadastro de Acertos"_cp;
inline constexpr const char* kMenuParametros =
    "Ferramentas › Atualizar Parâmetros"_cp;

// The title of the declarant's group.
inline constexpr const char* kTituloDeclarante = "Declarante e parâmetros"_cp;

}  // namespace quv
