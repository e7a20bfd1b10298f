/*
 * Writes PDF content operators into `bytes_` in postfix form: each operand is a number followed by
 * a space, then the operator and a newline. A page starts with NovaPagina and its operators are
 * then read through Bytes.
 */
#include "reports/conteudo_pdf.h"

#include <charconv>

namespace quv {

void ConteudoPdf::NovaPagina() {
  bytes_.clear();
  // Written again on every page, since clearing the buffer drops the previous page's settings.
  Operador("0 J 0 j");
}

void ConteudoPdf::Espessura(double pontos) {
  Numero(pontos);
  Operador("w");
}

void ConteudoPdf::Linha(double x1, double y1, double x2, double y2) {
  Numero(x1);
  Numero(y1);
  bytes_ += "m ";
  Numero(x2);
  Numero(y2);
  Operador("l S");
}

void ConteudoPdf::Moldura(double x, double y, double largura, double altura) {
  Numero(x);
  Numero(y);
  Numero(largura);
  Numero(altura);
  Operador("re S");
}

void ConteudoPdf::Salva() { Operador("q"); }

void ConteudoPdf::Restaura() { Operador("Q"); }

void ConteudoPdf::Recorta(double x, double y, double largura, double altura) {
  Numero(x);
  Numero(y);
  Numero(largura);
  Numero(altura);
  Operador("re W n");
}

void ConteudoPdf::CorDoTexto(double vermelho, double verde, double azul) {
  Numero(vermelho);
  Numero(verde);
  Numero(azul);
  Operador("rg");
}

void ConteudoPdf::Imagem(std::string_view nome, double x, double y,
                         double largura, double altura) {
  Salva();
  Numero(largura);
  // The matrix "w 0 0 h x y cm" maps the picture's unit square onto the rectangle. Salva and
  // Restaura around it keep the matrix from affecting later operators.
  bytes_ += "0 0 ";
  Numero(altura);
  Numero(x);
  Numero(y);
  bytes_ += "cm /";
  bytes_ += nome;
  Operador(" Do");
  Restaura();
}

// Three decimals: a thousandth of a point, finer than any device draws.
void ConteudoPdf::Numero(double valor) {
  char numero[32];
  // A 32-character buffer holds three-decimal fixed numbers of any page size; for example, 12.5
  // becomes "12.500".
  const auto fim = std::to_chars(numero, numero + sizeof numero, valor,
                                 std::chars_format::fixed, 3);
  bytes_.append(numero, fim.ptr);
  bytes_ += ' ';
}

void ConteudoPdf::Operador(std::string_view operador) {
  bytes_ += operador;
  bytes_ += '\n';
}

}  // namespace quv
