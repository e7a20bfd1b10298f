/*
 * Builds bands one item at a time. Each helper appends an Item to `itens` and raises `altura` to
 * the lowest edge that item reaches, so the band's height follows its lowest item whatever order
 * items are added in. Texts are cut with the font metrics before they are stored, and are marked
 * `cortado` when visible characters were lost. Fields and blocks are built from the text and frame
 * helpers.
 */
#include "reports/banda.h"

#include <algorithm>
#include <utility>

#include "base/texto.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

// Room between a field's outline and its texts.
constexpr double kRecuoCampo = 1.0;

// Fields not set here keep the Item defaults, so a new text item is enabled and not marked as cut.
Item ItemTexto(const Caixa& caixa, std::string texto, const Fonte& fonte,
               Alinhamento alinhamento) {
  Item item;
  item.tipo = TipoItem::Texto;
  item.caixa = caixa;
  item.texto = std::move(texto);
  item.fonte = fonte;
  item.alinhamento = alinhamento;
  return item;
}

// Spaces are left out of the count, so comparing a text with its broken lines ignores spaces
// wherever the breaks put or drop them.
std::size_t NaoBrancos(const std::string& texto) {
  return static_cast<std::size_t>(std::count_if(
      texto.begin(), texto.end(), [](char c) { return c != ' '; }));
}

}  // namespace

Fonte FonteRelatorio(double pontos, bool negrito) {
  Fonte fonte;
  fonte.pontos = pontos;
  fonte.negrito = negrito;
  return fonte;
}

Item& AcrescentaTexto(Banda& banda, double x, double y, double largura,
                      const std::string& texto, const Fonte& fonte,
                      Alinhamento alinhamento) {
  Caixa caixa{x, y, largura, AlturaLinha(fonte)};
  std::string cabe = CortaTexto(texto, largura, fonte);
  // Length of the text without trailing spaces. For an empty or all-space text, find_last_not_of
  // answers npos and npos + 1 wraps to 0, so such a text is never marked as cut. For "ab  ", this
  // is 2, so a cut result "ab" is not marked.
  const std::size_t inteiro = texto.find_last_not_of(' ') + 1;
  const bool cortado = cabe.size() < inteiro;
  banda.itens.push_back(ItemTexto(caixa, std::move(cabe), fonte, alinhamento));
  // Set after the push because ItemTexto leaves `cortado` false.
  banda.itens.back().cortado = cortado;
  banda.altura = std::max(banda.altura, y + caixa.altura);
  return banda.itens.back();
}

double AcrescentaTextoQuebrado(Banda& banda, double x, double y, double largura,
                               const std::string& texto, const Fonte& fonte,
                               std::size_t maximoLinhas,
                               Alinhamento alinhamento) {
  const double altura = AlturaLinha(fonte);
  std::vector<std::string> linhas =
      QuebraTexto(texto, largura, fonte, maximoLinhas);
  double topo = y;
  for (const std::string& linha : linhas) {
    // Each line goes through AcrescentaTexto, so a single word wider than the box is also cut on
    // its own line.
    AcrescentaTexto(banda, x, topo, largura, linha, fonte, alinhamento);
    topo += altura;
  }
  // The last line lost what did not fit in the lines allowed.
  std::size_t guardados = 0;
  // Compares the non-space characters kept in all lines with those of the whole text. With "abc
  // def" limited to one line "abc", 3 of 6 are kept, so the last line appended is marked as cut.
  for (const std::string& linha : linhas) guardados += NaoBrancos(linha);
  if (guardados < NaoBrancos(texto)) banda.itens.back().cortado = true;
  // The height is the line count times one line's height: three lines of height h answer 3h.
  return topo - y;
}

void AcrescentaLinha(Banda& banda, double x, double y, double dx, double dy,
                     double espessura) {
  Item item;
  item.tipo = TipoItem::Linha;
  item.caixa = {x, y, dx, dy};
  item.espessura = espessura;
  banda.itens.push_back(item);
  // When dy is negative the line rises from y, so y itself is its lowest point; the larger of y
  // and y + dy is taken.
  banda.altura = std::max(banda.altura, std::max(y, y + dy));
}

void AcrescentaMoldura(Banda& banda, const Caixa& caixa, double espessura) {
  Item item;
  item.tipo = TipoItem::Moldura;
  item.caixa = caixa;
  item.espessura = espessura;
  banda.itens.push_back(item);
  banda.altura = std::max(banda.altura, caixa.y + caixa.altura);
}

void AcrescentaCampo(Banda& banda, const Caixa& caixa,
                     const std::string& rotulo, const std::string& valor) {
  const Fonte fonteRotulo = FonteRelatorio(6);
  const Fonte fonteValor = FonteRelatorio(8);
  // Both texts are inset by kRecuoCampo on each side, so they stay inside the outline.
  const double largura = caixa.largura - 2 * kRecuoCampo;
  AcrescentaMoldura(banda, caixa);
  AcrescentaTexto(banda, caixa.x + kRecuoCampo, caixa.y + 0.4, largura, rotulo,
                  fonteRotulo);
  // The value sits at the box's bottom, 0.4 mm above its edge, mirroring the caption 0.4 mm below
  // the top. This is why the box must be tall enough to hold both.
  AcrescentaTexto(banda, caixa.x + kRecuoCampo,
                  caixa.y + caixa.altura - AlturaLinha(fonteValor) - 0.4,
                  largura, Apara(valor), fonteValor);
}

void AcrescentaBloco(Banda& banda, std::initializer_list<CampoBloco> campos) {
  for (const CampoBloco& campo : campos)
    AcrescentaCampo(banda, {campo.x, campo.y, campo.largura, kAlturaCampo},
                    campo.rotulo, campo.valor);
  // The 3 mm is added to the band's lowest edge so far, which may be below the fields if earlier
  // items went lower.
  banda.altura += 3;
}

}  // namespace quv
