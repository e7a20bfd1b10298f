#pragma once

#include <string>

#include "declaration/layout.h"
#include "declaration/tabelas_analise.h"

// Formats shared by the analyser's warning entries.

namespace quv {

// A pay field's digits (centavos) in the salary's display form
// ("1.234,56"); a field that is not digits comes back as it is.
std::string FormataReais(const std::string& centavos);

// DDMMAAAA as DD/MM/AAAA.
std::string DataComBarras(const std::string& ddmmaaaa);

// A warning entry of a record C or X: category, record type, sequence, the
// PIS/PASEP formatted and the name; the caller fills the other columns.
LinhaAviso AvisoDoMovimento(const std::string& categoria,
                            const RegistroMovimento& movimento);

}  // namespace quv
