#pragma once

#include <initializer_list>
#include <string>

#include "reports/banda.h"

// Pieces of the movement report layouts: fields with a bold caption over
// their value, captions with the value beside them, and the caption row and
// value rows of a list. Everything stays inside its box.

namespace quv {

// A caption and the value below it, in a column.
struct CampoRel {
  double x;
  double largura;
  std::string rotulo;
  std::string valor;
};

// Height of a row of captioned fields.
inline constexpr double kAlturaLinhaCampos = 7.0;

// Adds the fields on a row starting at y, each value broken over the lines
// it needs in its box; the band grows to hold the row. Answers where the
// next row starts: `kAlturaLinhaCampos` below y, lower when a value took
// more than one line.
double AcrescentaLinhaCampos(Banda& banda, double y,
                             std::initializer_list<CampoRel> campos);

// A caption in bold and, right after it, its value (aligned right in the
// box when `direita`) broken over the lines it needs, in a box `largura`
// wide; answers the height the value takes.
double AcrescentaRotuloValor(Banda& banda, double x, double y, double largura,
                             const std::string& rotulo,
                             const std::string& valor, bool direita = false);

// A column of a list: its left edge, width, caption and alignment.
struct ColunaRel {
  double x;
  double largura;
  const char* titulo;
  Alinhamento alinhamento = Alinhamento::Esquerda;
};

// The captions of the columns in bold with a rule below.
Banda BandaColunas(std::initializer_list<ColunaRel> colunas);

// One row of a list: each value in its column, in order, broken over the
// lines it needs; the row is as high as its tallest value.
Banda BandaValores(std::initializer_list<ColunaRel> colunas,
                   std::initializer_list<std::string> valores);

// A thin rule across the page at the band's bottom, 1 mm below it.
void FechaComLinha(Banda& banda);

}  // namespace quv
