#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "reports/banda.h"

// A table of texts across the page, as the error list and the import's
// refusals print it: bold titles over a rule, then one band per row with
// each value broken within its column.

namespace quv {

struct ColunaTexto {
  const char* titulo;
  double x;
  double largura;
  std::size_t maximoLinhas;  // lines the value may take before it is cut
};

// The columns' titles over a rule across the page.
Banda TitulosDasColunas(std::span<const ColunaTexto> colunas);

// One row: each value, trimmed, broken over its column's lines.
Banda LinhaDasColunas(std::span<const ColunaTexto> colunas,
                      std::span<const std::string> valores);

}  // namespace quv
