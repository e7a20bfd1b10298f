#pragma once

#include <string>

#include "reports/fontes_pdf.h"

// The text operators of the PDF writer: a report's Windows-1252 text goes
// into a page's content byte for byte, in one operator, with the kerning
// of its face.

namespace quv {

// The text, wider than `largura` points at `pontos`, cut with "…": the
// longest beginning that fits with the mark after it.
std::string CortaComReticencias(const std::string& texto, const FacePdf& face,
                                double pontos, double largura);

// Appends to `conteudo` the one text operator that draws `texto` in `face`
// at `pontos`, its baseline starting at (x, y), in points from the page's
// bottom-left corner.
void EscreveTexto(std::string& conteudo, const FacePdf& face, double pontos,
                  double x, double y, const std::string& texto);

}  // namespace quv
