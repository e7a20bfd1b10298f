#pragma once

#include "reports/documento.h"

// A page's items as PDF operators, drawn as the preview draws them: texts
// in one text operator each, clipped to their box when they would leave
// it and grey when disabled; lines and frames with their thickness;
// pictures centred in their box with their proportions.

namespace quv {

class ConteudoPdf;
class RecursosPdf;

class DesenhistaPdf {
 public:
  // Writes into `conteudo`, whose page has just begun, with the fonts and
  // pictures of `recursos`.
  DesenhistaPdf(ConteudoPdf& conteudo, RecursosPdf& recursos)
      : conteudo_(conteudo), recursos_(recursos) {}

  void Desenha(const Item& item);

 private:
  void Traco(double milimetros);
  void DesenhaTexto(const Item& item);
  void AbreDestaque(const Caixa& caixa, bool recorta, bool cinza);
  void FechaDestaque(bool recorta, bool cinza);
  void DesenhaImagem(const Item& item);

  ConteudoPdf& conteudo_;
  RecursosPdf& recursos_;
  double espessura_ = -1;  // of the pen, in millimetres
};

}  // namespace quv
