#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reports/documento.h"

// Text measures of the report font without a window system: advance widths
// of Arial (Liberation Sans has the same metrics) per Windows-1252 byte, in
// thousandths of the font size, with a safety margin, so a text the core
// keeps inside its box also fits once drawn. Kerning only narrows text, so
// it never breaks the measure.

namespace quv {

inline constexpr double kMilimetrosPorPonto = 25.4 / 72.0;

// Extra width added to every measure, for hinting at screen resolution.
inline constexpr double kFolgaLargura = 1.05;

// Width in millimetres of the text drawn in the font; bold (and bold
// italic) use the bold metrics, any other face the regular ones.
double LarguraTexto(const std::string& texto, const Fonte& fonte);

// Height in millimetres of one line of text in the font, ascent and descent
// included: the box height a text item needs not to be clipped.
double AlturaLinha(const Fonte& fonte);

// The longest beginning of the text (trailing blanks dropped) whose width
// fits `largura` millimetres.
std::string CortaTexto(const std::string& texto, double largura,
                       const Fonte& fonte);

// The text broken into lines that each fit `largura`, at blanks where it
// can and inside a word too long for a line, at most `maximoLinhas` lines
// (the last one cut). A blank text gives one empty line.
std::vector<std::string> QuebraTexto(const std::string& texto, double largura,
                                     const Fonte& fonte,
                                     std::size_t maximoLinhas);

}  // namespace quv
