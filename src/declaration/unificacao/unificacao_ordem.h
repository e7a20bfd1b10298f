#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "declaration/layout/linhas_arquivo.h"

// The order of the unified lines: record A first, then the records sorted
// as OrdenaRenumera sorts a file's lines (establishment, record type,
// PIS/PASEP, the order met among equals) and numbered from "00002".

namespace quv {

// The lines of `registroA` and of copies of `registros` in that order, each
// with its number, in one buffer; a line too short for its number is
// blank-filled to hold it. The records are read, not kept.
LinhasArquivo LinhasOrdenadas(std::string_view registroA,
                              const std::vector<std::string_view>& registros);

}  // namespace quv
