#pragma once

#include <string>
#include <vector>

#include "reports/documento.h"

// Reading and checking report documents in tests.

namespace quv {

// The texts of a page, top to bottom and left to right.
std::vector<std::string> TextosDaPagina(const Pagina& pagina);

// The first text item of the page whose text is `texto`, or null.
const Item* ItemComTexto(const Pagina& pagina, const std::string& texto);

// The text item on the same line as `rotulo` and right of it: the value
// printed beside a caption. Empty when there is none.
std::string ValorAoLado(const Pagina& pagina, const std::string& rotulo);

// The value of a form field: the text below the caption `rotulo` and
// starting at the same left edge, within `altura` millimetres of it. Empty
// when there is none.
std::string ValorDoCampo(const Pagina& pagina, const std::string& rotulo,
                         double altura = 8);

// The texts below the caption `titulo` of a column, in the same column,
// top to bottom: the rows of a list.
std::vector<std::string> Coluna(const Pagina& pagina,
                                const std::string& titulo);

// Whether a text cut to fit its box is a fault: it is, unless the test
// feeds values longer than their fields can ever hold.
enum class Cortes { SaoFalhas, Aceitos };

// Layout faults of a document: an item outside the printable area, a text
// wider than its box, cut to fit it or lower than its font, two texts that
// overlap. Empty when the document is sound.
std::vector<std::string> FalhasDeLayout(const Relatorio& relatorio,
                                        Cortes cortes = Cortes::SaoFalhas);

}  // namespace quv
