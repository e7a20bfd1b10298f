#pragma once

#include <string>
#include <string_view>

// The drawing operators of one page's content stream, written by our own
// code into one buffer that is reused from page to page. Positions and
// sizes are in points from the page's bottom-left corner.

namespace quv {

class ConteudoPdf {
 public:
  // Empties the buffer for the next page, keeping its memory, and sets the
  // pen's ends and corners to square ones.
  void NovaPagina();

  // The buffer: the page's operators so far.
  std::string& Bytes() { return bytes_; }

  // The pen of the following lines and frames, `pontos` thick.
  void Espessura(double pontos);

  void Linha(double x1, double y1, double x2, double y2);

  // The outline of the rectangle whose bottom-left corner is (x, y).
  void Moldura(double x, double y, double largura, double altura);

  // Saves the drawing state; Restaura brings it back.
  void Salva();
  void Restaura();

  // Limits what follows, until Restaura, to the rectangle.
  void Recorta(double x, double y, double largura, double altura);

  // The colour of the following texts: a grey level for each of red, green
  // and blue, from 0 (black) to 1.
  void CorDoTexto(double vermelho, double verde, double azul);

  // Draws the picture `nome` of the page's resources stretched over the
  // rectangle.
  void Imagem(std::string_view nome, double x, double y, double largura,
              double altura);

 private:
  void Numero(double valor);
  void Operador(std::string_view operador);

  std::string bytes_;
};

}  // namespace quv
