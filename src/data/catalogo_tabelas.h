#pragma once

#include <vector>

#include "data/catalogo.h"

namespace quv {

// Column makers shared by the catalogue files: text of a width, integer,
// date-time and bytes of a width.
Coluna T(const char* nome, int largura);
Coluna I(const char* nome);
Coluna D(const char* nome);
Coluna B(const char* nome, int largura);

// Scratch tables of the analyser, the reports and the extract.
std::vector<TabelaCatalogo> TabelasRascunho();

// Builds the table list of the catalogue, in the order the schema is made.
std::vector<TabelaCatalogo> MontaCatalogo();

}  // namespace quv
