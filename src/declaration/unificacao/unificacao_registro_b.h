#pragma once

#include <cstddef>
#include <string_view>

#include "declaration/conversao/conversao_tabelas.h"

// The establishment of a record B met in a unification: what
// EstabelecimentoDoRegistroB answers, with the record normalised in one
// copy of its line rather than field by field through texts, since the
// files of a unification hold thousands of records B.

namespace quv {

// The establishment of a record B of a line of `tamanho` (150 or 240), as
// EstabelecimentoDoRegistroB gives it.
EstabelecimentoConversao EstabelecimentoUnificado(std::string_view linha,
                                                  std::size_t tamanho);

}  // namespace quv
