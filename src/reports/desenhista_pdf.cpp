#include "reports/desenhista_pdf.h"

#include <podofo/podofo.h>

#include <algorithm>

#include "reports/conteudo_pdf.h"
#include "reports/recursos_pdf.h"
#include "reports/texto_pdf.h"

namespace quv {

namespace {

constexpr double kPontosPorMm = 72.0 / 25.4;
constexpr double kAlturaPontos = kAlturaA4 * kPontosPorMm;

// Qt's grey, in which the preview draws disabled texts.
constexpr double kCinzaRgb[3] = {0xa0 / 255.0, 0xa0 / 255.0, 0xa4 / 255.0};

// Page coordinates: millimetres from the top-left corner become points
// from the bottom-left one.
double X(double milimetros) { return milimetros * kPontosPorMm; }
double Y(double milimetros) {
  return kAlturaPontos - milimetros * kPontosPorMm;
}

// How far from the box's left edge a text starts, `sobra` points being
// what the box has beyond the text's width.
double Recuo(Alinhamento alinhamento, double sobra) {
  switch (alinhamento) {
    case Alinhamento::Centro:
      return sobra / 2;
    case Alinhamento::Direita:
      return sobra;
    case Alinhamento::Esquerda:
      break;
  }
  return 0;
}

}  // namespace

void DesenhistaPdf::Desenha(const Item& item) {
  const Caixa& caixa = item.caixa;
  switch (item.tipo) {
    case TipoItem::Texto:
      DesenhaTexto(item);
      break;
    case TipoItem::Linha:
      Traco(item.espessura);
      conteudo_.Linha(X(caixa.x), Y(caixa.y), X(caixa.x + caixa.largura),
                      Y(caixa.y + caixa.altura));
      break;
    case TipoItem::Moldura:
      Traco(item.espessura);
      conteudo_.Moldura(X(caixa.x), Y(caixa.y + caixa.altura), X(caixa.largura),
                        X(caixa.altura));
      break;
    case TipoItem::Imagem:
      DesenhaImagem(item);
      break;
  }
}

// The pen of the next lines: `milimetros` thick.
void DesenhistaPdf::Traco(double milimetros) {
  if (milimetros == espessura_) return;
  conteudo_.Espessura(X(milimetros));
  espessura_ = milimetros;
}

void DesenhistaPdf::DesenhaTexto(const Item& item) {
  const FacePdf& face = recursos_.Face(item.fonte);
  const double pontos = item.fonte.pontos;
  const double largura = X(item.caixa.largura);
  double ocupada = face.Largura(item.texto, pontos);
  std::string cortado;
  if (ocupada > largura) {
    cortado = CortaComReticencias(item.texto, face, pontos, largura);
    ocupada = face.Largura(cortado, pontos);
  }
  const double altura = face.Altura(pontos);
  const bool recorta = ocupada > largura || altura > X(item.caixa.altura);
  const bool cinza = !item.habilitado;
  AbreDestaque(item.caixa, recorta, cinza);
  EscreveTexto(conteudo_.Bytes(), face, pontos,
               X(item.caixa.x) + Recuo(item.alinhamento, largura - ocupada),
               Y(item.caixa.y) - (X(item.caixa.altura) - altura) / 2 -
                   face.Ascendente() * pontos / 1000,
               cortado.empty() ? item.texto : cortado);
  FechaDestaque(recorta, cinza);
}

// Sets a text apart before it is written: clipped to its box when it would
// leave it, in grey when disabled.
void DesenhistaPdf::AbreDestaque(const Caixa& caixa, bool recorta, bool cinza) {
  if (recorta) {
    conteudo_.Salva();
    conteudo_.Recorta(X(caixa.x), Y(caixa.y + caixa.altura), X(caixa.largura),
                      X(caixa.altura));
  }
  if (cinza) conteudo_.CorDoTexto(kCinzaRgb[0], kCinzaRgb[1], kCinzaRgb[2]);
}

// Undoes AbreDestaque after the text is written.
void DesenhistaPdf::FechaDestaque(bool recorta, bool cinza) {
  if (cinza) conteudo_.CorDoTexto(0, 0, 0);
  if (recorta) conteudo_.Restaura();
}

// The picture keeps its proportions and is centred in its box.
void DesenhistaPdf::DesenhaImagem(const Item& item) {
  const PoDoFo::PdfImage* figura = recursos_.Imagem(item.texto);
  if (figura == nullptr) return;
  const double largura = X(item.caixa.largura);
  const double altura = X(item.caixa.altura);
  const double escala =
      std::min(largura / figura->GetWidth(), altura / figura->GetHeight());
  const double w = figura->GetWidth() * escala;
  const double h = figura->GetHeight() * escala;
  conteudo_.Imagem(
      figura->GetIdentifier().GetName(), X(item.caixa.x) + (largura - w) / 2,
      Y(item.caixa.y + item.caixa.altura) + (altura - h) / 2, w, h);
}

}  // namespace quv
