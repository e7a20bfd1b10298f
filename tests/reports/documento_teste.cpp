/*
 * Reads report pages by geometry and checks their layout. Text items are found by exact text, then
 * values are picked by position relative to a caption, using one shared top-to-bottom,
 * left-to-right order. FalhasDeLayout walks each page once for per-item faults and again, in that
 * order, for overlapping texts.
 */
#include "reports/documento_teste.h"

#include <algorithm>
#include <cmath>

#include "reports/metrica_fonte.h"

namespace quv {

namespace {

// Slack in millimetres when comparing coordinates, so rounding does not turn equal edges into
// faults.
constexpr double kEps = 1e-6;

bool Dentro(double valor, double minimo, double maximo) {
  return valor >= minimo - kEps && valor <= maximo + kEps;
}

// Orders by top edge, treating tops within kEps as one row ordered by left edge. stable_sort keeps
// page order for items at the same point.
std::vector<const Item*> TextosOrdenados(const Pagina& pagina) {
  std::vector<const Item*> textos;
  for (const Item& item : pagina.itens)
    if (item.tipo == TipoItem::Texto) textos.push_back(&item);
  std::stable_sort(textos.begin(), textos.end(),
                   [](const Item* a, const Item* b) {
                     if (std::abs(a->caixa.y - b->caixa.y) > kEps)
                       return a->caixa.y < b->caixa.y;
                     return a->caixa.x < b->caixa.x;
                   });
  return textos;
}

// The page number is shown 1-based.
std::string Onde(std::size_t pagina, const Item& item) {
  return "page " + std::to_string(pagina + 1) + " \"" + item.texto + "\" at (" +
         std::to_string(item.caixa.x) + ", " + std::to_string(item.caixa.y) +
         ")";
}

// Boxes must overlap by more than kEps on both axes, so texts whose edges merely touch are not
// reported.
bool Sobrepoem(const Caixa& a, const Caixa& b) {
  return a.x + a.largura > b.x + kEps && b.x + b.largura > a.x + kEps &&
         a.y + a.altura > b.y + kEps && b.y + b.altura > a.y + kEps;
}

}  // namespace

std::vector<std::string> TextosDaPagina(const Pagina& pagina) {
  std::vector<std::string> textos;
  for (const Item* item : TextosOrdenados(pagina))
    textos.push_back(item->texto);
  return textos;
}

const Item* ItemComTexto(const Pagina& pagina, const std::string& texto) {
  for (const Item& item : pagina.itens)
    if (item.tipo == TipoItem::Texto && item.texto == texto) return &item;
  return nullptr;
}

std::string ValorAoLado(const Pagina& pagina, const std::string& rotulo) {
  const Item* chave = ItemComTexto(pagina, rotulo);
  if (chave == nullptr) return {};
  // Among texts whose top is within 0.5 of the caption's and that start right of it, keeps the one
  // with the smallest left edge.
  const Item* melhor = nullptr;
  for (const Item& item : pagina.itens)
    if (item.tipo == TipoItem::Texto &&
        std::abs(item.caixa.y - chave->caixa.y) < 0.5 &&
        item.caixa.x > chave->caixa.x &&
        (melhor == nullptr || item.caixa.x < melhor->caixa.x))
      melhor = &item;
  return melhor ? melhor->texto : std::string();
}

std::string ValorDoCampo(const Pagina& pagina, const std::string& rotulo,
                         double altura) {
  const Item* chave = ItemComTexto(pagina, rotulo);
  if (chave == nullptr) return {};
  // Sorted order makes the first match the topmost text. With a caption at y 50 and altura 8, a
  // text at the same x with its top between 50 and 58 qualifies.
  for (const Item* item : TextosOrdenados(pagina))
    if (std::abs(item->caixa.x - chave->caixa.x) < kEps &&
        item->caixa.y > chave->caixa.y + kEps &&
        item->caixa.y < chave->caixa.y + altura)
      return item->texto;
  return {};
}

std::vector<std::string> Coluna(const Pagina& pagina,
                                const std::string& titulo) {
  std::vector<std::string> textos;
  const Item* chave = ItemComTexto(pagina, titulo);
  if (chave == nullptr) return textos;
  for (const Item* item : TextosOrdenados(pagina))
    if (std::abs(item->caixa.x - chave->caixa.x) < kEps &&
        item->caixa.y > chave->caixa.y + kEps)
      textos.push_back(item->texto);
  return textos;
}

std::vector<std::string> FalhasDeLayout(const Relatorio& relatorio,
                                        Cortes cortes) {
  std::vector<std::string> falhas;
  const double direita = kLarguraA4 - kMargem;
  const double fundo = kAlturaA4 - kMargem;
  for (std::size_t p = 0; p < relatorio.paginas.size(); ++p) {
    for (const Item& item : relatorio.paginas[p].itens) {
      const Caixa& c = item.caixa;
      // All four edges must lie within the margins of the A4 page, give or take kEps.
      if (!Dentro(c.x, kMargem, direita) ||
          !Dentro(c.x + c.largura, kMargem, direita) ||
          !Dentro(c.y, kMargem, fundo) ||
          !Dentro(c.y + c.altura, kMargem, fundo))
        falhas.push_back("outside the page: " + Onde(p, item));
      if (item.tipo != TipoItem::Texto) continue;
      if (LarguraTexto(item.texto, item.fonte) > c.largura + kEps)
        falhas.push_back("wider than its box: " + Onde(p, item));
      if (item.cortado && cortes == Cortes::SaoFalhas)
        falhas.push_back("cut to fit its box: " + Onde(p, item));
      if (c.altura + kEps < AlturaLinha(item.fonte))
        falhas.push_back("lower than its font: " + Onde(p, item));
    }
    // Texts are sorted by top, so once a later text starts at or below text i's bottom, none after
    // it can overlap i, and the inner loop stops. Each pair is reported once, at the upper text.
    std::vector<const Item*> textos = TextosOrdenados(relatorio.paginas[p]);
    for (std::size_t i = 0; i < textos.size(); ++i)
      for (std::size_t j = i + 1;
           j < textos.size() &&
           textos[j]->caixa.y < textos[i]->caixa.y + textos[i]->caixa.altura;
           ++j)
        if (Sobrepoem(textos[i]->caixa, textos[j]->caixa))
          falhas.push_back("overlaps \"" + textos[j]->texto +
                           "\": " + Onde(p, *textos[i]));
  }
  return falhas;
}

}  // namespace quv
