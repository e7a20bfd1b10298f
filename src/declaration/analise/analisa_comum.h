#pragma once

#include <string>
#include <string_view>

#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/layout.h"

// Formats shared by the analyser's warning entries.

namespace quv {

// A pay field's digits (centavos) in the salary's display form
// ("1.234,56"); a field that is not digits comes back as it is.
std::string FormataReais(std::string_view centavos);

// DDMMAAAA as DD/MM/AAAA.
std::string DataComBarras(std::string_view ddmmaaaa);

// A warning entry of a record C or X: category, record type, sequence, the
// PIS/PASEP formatted and the name; the caller fills the other columns.
LinhaAviso AvisoDoMovimento(std::string_view categoria,
                            const VisaoMovimento& movimento);

}  // namespace quv
