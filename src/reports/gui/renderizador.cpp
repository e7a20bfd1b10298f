#include "reports/gui/renderizador.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <limits>
#include <list>

#include "base/cp1252.h"
#include "reports/fluxo_paginas.h"

namespace quv {

namespace {

// Where the pictures named by image items live among the resources.
constexpr char kPastaImagens[] = ":/relatorios/";

constexpr double kMilimetrosPorPolegada = 25.4;

// Millimetres of the page in units of one paint device.
class Escala {
 public:
  explicit Escala(const QPaintDevice& dispositivo)
      : x_(dispositivo.logicalDpiX() / kMilimetrosPorPolegada),
        y_(dispositivo.logicalDpiY() / kMilimetrosPorPolegada) {}

  QRectF Retangulo(const Caixa& caixa) const {
    return QRectF(caixa.x * x_, caixa.y * y_, caixa.largura * x_,
                  caixa.altura * y_);
  }

  QPointF Ponto(double x, double y) const { return QPointF(x * x_, y * y_); }

  double Espessura(double milimetros) const { return milimetros * x_; }

 private:
  double x_;
  double y_;
};

// The core's Windows-1252 text as Qt text.
QString Texto(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ParaUtf8(cp1252));
}

// The Qt font of a report font; sizes stay in points, so every device
// resolves them at its own resolution.
QFont FonteQt(const Fonte& fonte) {
  QFont qt(Texto(fonte.familia));
  qt.setPointSizeF(fonte.pontos);
  qt.setBold(fonte.negrito);
  qt.setItalic(fonte.italico);
  return qt;
}

// The horizontal alignment flag of a text item.
Qt::Alignment AlinhamentoQt(Alinhamento alinhamento) {
  switch (alinhamento) {
    case Alinhamento::Centro:
      return Qt::AlignHCenter;
    case Alinhamento::Direita:
      return Qt::AlignRight;
    case Alinhamento::Esquerda:
      break;
  }
  return Qt::AlignLeft;
}

// Whether two report fonts draw the same.
bool MesmaFonte(const Fonte& a, const Fonte& b) {
  return a.pontos == b.pontos && a.negrito == b.negrito &&
         a.italico == b.italico && a.familia == b.familia;
}

// Draws the items of a page on one painter. The few fonts of a page are
// resolved and measured once each, since that costs more than drawing.
class Desenhista {
 public:
  explicit Desenhista(QPainter& pintor)
      : pintor_(pintor), escala_(*pintor.device()) {}

  // Draws one item in its place on the page.
  void Desenha(const Item& item) {
    switch (item.tipo) {
      case TipoItem::Texto:
        DesenhaTexto(item);
        break;
      case TipoItem::Linha:
        pintor_.setPen(Caneta(item));
        pintor_.drawLine(escala_.Ponto(item.caixa.x, item.caixa.y),
                         escala_.Ponto(item.caixa.x + item.caixa.largura,
                                       item.caixa.y + item.caixa.altura));
        break;
      case TipoItem::Moldura:
        pintor_.setPen(Caneta(item));
        pintor_.setBrush(Qt::NoBrush);
        pintor_.drawRect(escala_.Retangulo(item.caixa));
        break;
      case TipoItem::Imagem:
        DesenhaImagem(item);
        break;
    }
  }

 private:
  // A report font with its Qt font and measures on the painter's device.
  struct FonteResolvida {
    Fonte fonte;
    QFont qt;
    QFontMetricsF medida;
  };

  // The black pen of a line or frame, as thick as the item says.
  QPen Caneta(const Item& item) const {
    QPen caneta(Qt::black, escala_.Espessura(item.espessura));
    caneta.setCapStyle(Qt::FlatCap);
    caneta.setJoinStyle(Qt::MiterJoin);
    return caneta;
  }

  // The painter's font becomes `fonte`; answers its measures.
  const QFontMetricsF& UsaFonte(const Fonte& fonte) {
    auto resolvida =
        std::find_if(fontes_.begin(), fontes_.end(),
                     [&](const auto& f) { return MesmaFonte(f.fonte, fonte); });
    if (resolvida == fontes_.end()) {
      const QFont qt(FonteQt(fonte), pintor_.device());
      fontes_.push_back({fonte, qt, QFontMetricsF(qt, pintor_.device())});
      resolvida = std::prev(fontes_.end());
    }
    if (atual_ != &*resolvida) {
      pintor_.setFont(resolvida->qt);
      atual_ = &*resolvida;
    }
    return resolvida->medida;
  }

  // One line of text in its box, cut with "…" when wider than the box.
  void DesenhaTexto(const Item& item) {
    const QRectF caixa = escala_.Retangulo(item.caixa);
    const QFontMetricsF& medida = UsaFonte(item.fonte);
    QString texto = Texto(item.texto);
    if (medida.horizontalAdvance(texto) > caixa.width()) {
      texto = medida.elidedText(texto, Qt::ElideRight, caixa.width());
    }
    // Drawing into a rectangle clips the text to it.
    pintor_.setPen(item.habilitado ? Qt::black : Qt::gray);
    pintor_.drawText(caixa,
                     static_cast<int>(AlinhamentoQt(item.alinhamento) |
                                      Qt::AlignVCenter | Qt::TextSingleLine),
                     texto);
  }

  // The picture keeps its proportions and is centred in its box.
  void DesenhaImagem(const Item& item) {
    const QImage imagem(QString(kPastaImagens) + Texto(item.texto));
    if (imagem.isNull()) return;
    const QRectF caixa = escala_.Retangulo(item.caixa);
    QRectF destino(
        QPointF(),
        QSizeF(imagem.size()).scaled(caixa.size(), Qt::KeepAspectRatio));
    destino.moveCenter(caixa.center());
    pintor_.drawImage(destino, imagem);
  }

  QPainter& pintor_;
  const Escala escala_;
  std::list<FonteResolvida> fontes_;  // stable addresses for `atual_`
  const FonteResolvida* atual_ = nullptr;
};

// Draws the pages it receives from `primeira` to `ultima` (from 1) on a
// paged device, a new sheet before each but the first; the painter starts
// with the first page drawn, so a report without pages draws nothing.
// Stops the layout after `ultima` or when the painter cannot start.
class PaginasNoDispositivo : public DestinoPaginas {
 public:
  PaginasNoDispositivo(QPagedPaintDevice& dispositivo, int primeira, int ultima)
      : dispositivo_(dispositivo), primeira_(primeira), ultima_(ultima) {}

  void Recebe(Pagina pagina) override;

  // Whether every page received in the range was drawn and the painter
  // ended well.
  bool Conclui() {
    return desenhadas_ > 0 && !falhou_ &&
           (!pintor_.isActive() || pintor_.end());
  }

 private:
  QPagedPaintDevice& dispositivo_;
  const int primeira_;
  const int ultima_;
  QPainter pintor_;
  int recebidas_ = 0;
  int desenhadas_ = 0;
  bool falhou_ = false;
};

void PaginasNoDispositivo::Recebe(Pagina pagina) {
  ++recebidas_;
  if (recebidas_ < primeira_) return;
  if (recebidas_ > ultima_) throw MontagemInterrompida{};
  if (desenhadas_ == 0 && !pintor_.begin(&dispositivo_)) {
    falhou_ = true;
    throw MontagemInterrompida{};
  }
  if (desenhadas_ > 0) dispositivo_.newPage();
  DesenhaPagina(pintor_, pagina);
  ++desenhadas_;
}

// Prepares the printer for the report's A4 pages.
void PreparaImpressora(QPrinter& impressora, const std::string& titulo) {
  impressora.setFullPage(true);
  impressora.setPageSize(QPageSize(QPageSize::A4));
  impressora.setPageOrientation(QPageLayout::Portrait);
  impressora.setDocName(Texto(titulo));
}

}  // namespace

void DesenhaPagina(QPainter& pintor, const Pagina& pagina) {
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::SmoothPixmapTransform);
  Desenhista desenhista(pintor);
  for (const Item& item : pagina.itens) desenhista.Desenha(item);
}

bool Imprime(const Relatorio& relatorio, QPrinter& impressora) {
  return Imprime(relatorio.titulo, Reproduz(relatorio).monta, impressora);
}

bool Imprime(const std::string& titulo,
             const std::function<void(DestinoPaginas&)>& monta,
             QPrinter& impressora) {
  int primeira = 1;
  int ultima = std::numeric_limits<int>::max();
  if (impressora.fromPage() > 0) {
    primeira = impressora.fromPage();
    ultima = impressora.toPage();
  }
  if (primeira > ultima) return false;
  PreparaImpressora(impressora, titulo);
  PaginasNoDispositivo destino(impressora, primeira, ultima);
  Monta({titulo, monta}, destino);
  return destino.Conclui();
}

}  // namespace quv
