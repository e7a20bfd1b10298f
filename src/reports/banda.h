#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "reports/documento.h"

// A band of a report: a strip as wide as the page whose items are placed
// relative to its top (x on the page, y from the band's top edge). The
// helpers below add items that always stay inside their boxes.

namespace quv {

struct Banda {
  double altura = 0;  // millimetres
  std::vector<Item> itens;
};

// Left edge and width of the printable area of an A4 page.
inline constexpr double kEsquerda = kMargem;
inline constexpr double kLarguraUtil = kLarguraA4 - 2 * kMargem;

// Arial of the given size and weight, the font of every report.
Fonte FonteRelatorio(double pontos, bool negrito = false);

// Adds one line of text in a box `largura` wide at (x, y), as high as a
// line of the font; a text wider than the box is cut, and the item marked
// `cortado`. Answers the item.
Item& AcrescentaTexto(Banda& banda, double x, double y, double largura,
                      const std::string& texto, const Fonte& fonte,
                      Alinhamento alinhamento = Alinhamento::Esquerda);

// Adds the text broken over as many lines as it needs (at most
// `maximoLinhas`, the last one cut), one item per line from y downwards,
// and grows the band to hold them. Answers the height the lines take.
double AcrescentaTextoQuebrado(Banda& banda, double x, double y, double largura,
                               const std::string& texto, const Fonte& fonte,
                               std::size_t maximoLinhas,
                               Alinhamento alinhamento = Alinhamento::Esquerda);

// Adds a straight line from (x, y) to (x + dx, y + dy).
void AcrescentaLinha(Banda& banda, double x, double y, double dx, double dy,
                     double espessura = 0.2);

// Adds the outline of a box.
void AcrescentaMoldura(Banda& banda, const Caixa& caixa,
                       double espessura = 0.2);

// A form field: the outline of the box, a small caption at its top left
// and the value, trimmed, below it, both cut to the box. The box must be at
// least `kAlturaCampo` high.
void AcrescentaCampo(Banda& banda, const Caixa& caixa,
                     const std::string& rotulo, const std::string& valor);

inline constexpr double kAlturaCampo = 8.0;

// One field of a block of form fields: its place, width, caption and value.
struct CampoBloco {
  double x;
  double y;
  double largura;
  const char* rotulo;
  std::string valor;
};

// Adds the fields, each `kAlturaCampo` high, and grows the band 3 mm below
// the lowest, the space that separates a block of fields from what follows.
void AcrescentaBloco(Banda& banda, std::initializer_list<CampoBloco> campos);

}  // namespace quv
