#pragma once

#include <string>

#include "declaration/layout.h"
#include "declaration/tabelas_analise.h"

// Formats shared by the analyser's warning entries.

namespace quv {

// Centavos as reais with "." thousands and "," decimals ("1.234,56").
std::string FormataReais(const std::string& centavos);

// DDMMAAAA as DD/MM/AAAA.
std::string DataComBarras(const std::string& ddmmaaaa);

// A warning entry of a record C or X: category, record type, sequence, the
// PIS/PASEP formatted and the name; the caller fills the other columns.
LinhaAviso AvisoDoMovimento(const std::string& categoria,
                            const RegistroMovimento& movimento);

}  // namespace quv
