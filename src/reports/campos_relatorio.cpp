/*
 * Lays out captioned field rows and list rows on bands. Captions are single cut lines. Values go
 * through AcrescentaTextoQuebrado, taking up to kLinhasValor lines, and each row is sized by its
 * tallest value. Every text box is narrowed by kEspaco so that neighbouring columns keep a gap.
 */
#include "reports/campos_relatorio.h"

#include <algorithm>

#include "base/texto.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

constexpr double kEspaco = 1.0;  // between a column's text and the next
// Distance from a row's top down to its value, leaving room for the 6-point caption above it.
constexpr double kDeslocamentoValor = 2.6;
// Lines a value may take before its end is cut: room for any value the
// declaration's fields can hold.
constexpr std::size_t kLinhasValor = 3;

}  // namespace

double AcrescentaLinhaCampos(Banda& banda, double y,
                             std::initializer_list<CampoRel> campos) {
  const Fonte rotulo = FonteRelatorio(6, true);
  const Fonte valor = FonteRelatorio(8);
  const double umaLinha = AlturaLinha(valor);
  // The row's value height starts at one line, so a row is never shorter than kAlturaLinhaCampos,
  // even when its values take no lines.
  double valores = umaLinha;
  for (const CampoRel& campo : campos) {
    const double largura = campo.largura - kEspaco;
    AcrescentaTexto(banda, campo.x, y, largura, campo.rotulo, rotulo);
    valores = std::max(
        valores,
        AcrescentaTextoQuebrado(banda, campo.x, y + kDeslocamentoValor, largura,
                                Apara(campo.valor), valor, kLinhasValor));
  }
  // Only the lines beyond the first add to the fixed row height. With one-line values the next row
  // starts at y + 7; if one value takes two lines of height h, it starts at y + 7 + h.
  const double fim = y + kAlturaLinhaCampos + valores - umaLinha;
  banda.altura = std::max(banda.altura, fim);
  return fim;
}

double AcrescentaRotuloValor(Banda& banda, double x, double y, double largura,
                             const std::string& rotulo,
                             const std::string& valor, bool direita) {
  const Fonte negrito = FonteRelatorio(8, true);
  const Fonte normal = FonteRelatorio(8);
  // The caption takes its measured width plus 1 mm, capped at the box width; the value gets what
  // remains after kEspaco.
  const double larguraRotulo =
      std::min(LarguraTexto(rotulo, negrito) + 1.0, largura);
  AcrescentaTexto(banda, x, y, larguraRotulo, rotulo, negrito);
  const double resto = largura - larguraRotulo - kEspaco;
  // When the caption fills the box, no value is drawn, but one line's height is still answered so
  // the caller moves on.
  if (resto <= 0) return AlturaLinha(normal);
  return AcrescentaTextoQuebrado(
      banda, x + larguraRotulo, y, resto, Apara(valor), normal, kLinhasValor,
      direita ? Alinhamento::Direita : Alinhamento::Esquerda);
}

Banda BandaColunas(std::initializer_list<ColunaRel> colunas) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(8, true);
  for (const ColunaRel& coluna : colunas)
    AcrescentaTexto(banda, coluna.x, 0, coluna.largura - kEspaco, coluna.titulo,
                    fonte, coluna.alinhamento);
  // The rule lies 0.5 mm below the caption line, and the band ends 1 mm below the rule.
  const double base = AlturaLinha(fonte) + 0.5;
  AcrescentaLinha(banda, kEsquerda, base, kLarguraUtil, 0);
  banda.altura = base + 1;
  return banda;
}

Banda BandaValores(std::initializer_list<ColunaRel> colunas,
                   std::initializer_list<std::string> valores) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(8);
  double altura = AlturaLinha(fonte);
  auto valor = valores.begin();
  for (const ColunaRel& coluna : colunas) {
    // Values are paired with columns in order. Columns past the last value stay empty, and values
    // past the last column are ignored.
    if (valor == valores.end()) break;
    altura = std::max(
        altura, AcrescentaTextoQuebrado(
                    banda, coluna.x, 0, coluna.largura - kEspaco,
                    Apara(*valor++), fonte, kLinhasValor, coluna.alinhamento));
  }
  // The row is as high as its tallest value plus 0.5 mm below it.
  banda.altura = altura + 0.5;
  return banda;
}

void FechaComLinha(Banda& banda) {
  // The rule goes 1 mm below the band's current bottom, and the band then ends 1 mm below the
  // rule. A band 5 mm high gets its rule at 6 mm and becomes 7 mm high.
  const double y = banda.altura + 1;
  AcrescentaLinha(banda, kEsquerda, y, kLarguraUtil, 0, 0.1);
  banda.altura = y + 1;
}

}  // namespace quv
