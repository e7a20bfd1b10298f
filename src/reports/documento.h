#pragma once

#include <string>
#include <vector>

// A report as pages of positioned items, in millimetres on A4 portrait,
// ready to be drawn on a printer, a preview or a PDF. Layouts in the core
// produce it; the renderer only draws it. Text is Windows-1252.

namespace quv {

inline constexpr double kLarguraA4 = 210.0;
inline constexpr double kAlturaA4 = 297.0;
inline constexpr double kMargem = 10.0;

// A rectangle on the page, from its top-left corner.
struct Caixa {
  double x = 0;
  double y = 0;
  double largura = 0;
  double altura = 0;
};

enum class Alinhamento { Esquerda, Centro, Direita };

struct Fonte {
  std::string familia = "Arial";
  double pontos = 8;
  bool negrito = false;
  bool italico = false;
};

// What an item draws.
enum class TipoItem {
  Texto,    // `texto` in `caixa`, one line, cut to fit, with font and alignment
  Linha,    // from (caixa.x, caixa.y) to (x + largura, y + altura)
  Moldura,  // the outline of `caixa`
  Imagem,   // the picture named `texto` (a resource of the renderer) in `caixa`
};

struct Item {
  TipoItem tipo = TipoItem::Texto;
  Caixa caixa;
  std::string texto;
  Fonte fonte;
  Alinhamento alinhamento = Alinhamento::Esquerda;
  double espessura = 0.2;  // lines and frames, in millimetres
  bool habilitado = true;  // a disabled text is drawn in grey
  bool cortado = false;    // the text lost its end to fit its box
};

struct Pagina {
  std::vector<Item> itens;
};

// Takes the pages of a report one at a time, in order, as they are laid
// out: a PDF file writes and frees each, a preview keeps them.
class DestinoPaginas {
 public:
  virtual ~DestinoPaginas() = default;
  virtual void Recebe(Pagina pagina) = 0;
};

// A report as the preview, the printer and the PDF writer receive it.
class Relatorio {
 public:
  std::string titulo;  // shown by the preview window
  std::vector<Pagina> paginas;
};

}  // namespace quv
