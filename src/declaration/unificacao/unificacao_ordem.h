#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "declaration/layout/linhas_arquivo.h"

// The order of the unified lines: record A first, then the records sorted
// as OrdenaRenumera sorts a file's lines (establishment, record type,
// PIS/PASEP, the order met among equals) and numbered from "00002".

namespace quv {

// The lines of `registroA` and of `registros` in that order, each numbered
// where it lies: the records stay in the storage of `acervo`, which is
// taken over and must hold them all. `trechos` holds where each run of
// records that share establishment and record type starts (0 first, in
// increasing order), so that only the first of a run is read for its
// group. Record A, and a record too short for its number blank-filled to
// hold it, are copied beside them. The list of lines is `registros`
// itself, which spares a copy when it has room for one more.
LinhasArquivo LinhasOrdenadas(std::string_view registroA,
                              std::vector<LinhaArquivo> registros,
                              const std::vector<std::uint32_t>& trechos,
                              std::vector<LinhasArquivo> acervo);

}  // namespace quv
