/*
 * Shows one report page inside a scroll area: a private sheet widget paints the page scaled by a
 * zoom factor, and the scroll area sizes that sheet to the page's natural pixel size times the
 * zoom. Every fit or zoom command first records the fit mode and then calls Redimensiona, which
 * works out the zoom for the width and whole-page fits from the viewport and clamps it. Resize
 * events recompute only while a fit mode is in force, so a free zoom is kept when the window
 * changes size. The view keeps only a pointer to the page it shows.
 */
#include "reports/gui/vista_pagina.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "reports/gui/renderizador.h"

namespace {

constexpr double kMilimetrosPorPolegada = 25.4;
// Each zoom step multiplies or divides the scale by this.
constexpr double kPassoZoom = 1.25;
constexpr double kZoomMinimo = 0.1;
constexpr double kZoomMaximo = 8.0;
// Room left around the sheet when it is fitted to the view.
constexpr int kFolga = 12;

}  // namespace

// The sheet: draws the page at the view's scale on white.
class VistaPagina::Folha : public QWidget {
 public:
  explicit Folha(QWidget* pai) : QWidget(pai) {}

  // The page's size in pixels of this widget at 1:1.
  QSizeF TamanhoNatural() const {
    // Millimetres times dots per inch over 25.4 gives pixels; at 96 dpi each millimetre of the
    // page is about 3.78 pixels.
    return {quv::kLarguraA4 * logicalDpiX() / kMilimetrosPorPolegada,
            quv::kAlturaA4 * logicalDpiY() / kMilimetrosPorPolegada};
  }

  const quv::Pagina* pagina = nullptr;
  double zoom = 1.0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    // With no page the sheet stays plain white at its current size.
    if (pagina == nullptr) return;
    // The painter's scale stretches everything DesenhaPagina draws by the zoom in both axes, so
    // one drawing routine serves every zoom.
    pintor.scale(zoom, zoom);
    quv::DesenhaPagina(pintor, *pagina);
  }
};

VistaPagina::VistaPagina(QWidget* pai)
    : QScrollArea(pai), folha_(new Folha(this)) {
  setBackgroundRole(QPalette::Dark);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setWidget(folha_);
  // Runs with the default width fit; the viewport may not have its final size yet, and the next
  // resize event fits the sheet again.
  Redimensiona();
}

void VistaPagina::Mostra(const quv::Pagina* pagina) {
  folha_->pagina = pagina;
  folha_->update();
}

const quv::Pagina* VistaPagina::Mostrada() const { return folha_->pagina; }

void VistaPagina::AjustaLargura() {
  ajuste_ = Ajuste::Largura;
  Redimensiona();
}

void VistaPagina::PaginaInteira() {
  ajuste_ = Ajuste::Inteira;
  Redimensiona();
}

void VistaPagina::Amplia() {
  ajuste_ = Ajuste::Livre;
  // Each step multiplies the zoom: 1.0 becomes 1.25 and then 1.5625, and it never goes past 8.0.
  zoom_ = std::min(zoom_ * kPassoZoom, kZoomMaximo);
  Redimensiona();
}

void VistaPagina::Reduz() {
  ajuste_ = Ajuste::Livre;
  // Each step divides the zoom: 1.0 becomes 0.8 and then 0.64, and it stops at 0.1.
  zoom_ = std::max(zoom_ / kPassoZoom, kZoomMinimo);
  Redimensiona();
}

void VistaPagina::resizeEvent(QResizeEvent* evento) {
  QScrollArea::resizeEvent(evento);
  // The base handler runs first so the viewport already has its new size when the sheet is fitted
  // again.
  if (ajuste_ != Ajuste::Livre) Redimensiona();
}

void VistaPagina::Redimensiona() {
  const QSizeF natural = folha_->TamanhoNatural();
  // Leaves kFolga pixels free; a viewport narrower than that gives a negative size, which the max
  // with 1 below absorbs.
  const QSize vista = viewport()->size() - QSize(kFolga, kFolga);
  // Example: a viewport 612 pixels wide leaves 600, and a page 800 pixels wide at 1:1 gives a zoom
  // of 0.75.
  const double largura = std::max(1, vista.width()) / natural.width();
  if (ajuste_ == Ajuste::Largura) zoom_ = largura;
  if (ajuste_ == Ajuste::Inteira)
    zoom_ = std::min(largura, std::max(1, vista.height()) / natural.height());
  // Fitted zooms are clamped as well, so a very small viewport still gives at least 0.1.
  zoom_ = std::clamp(zoom_, kZoomMinimo, kZoomMaximo);
  folha_->zoom = zoom_;
  // Resizing the sheet is what makes the scroll area show or hide its scroll bars.
  folha_->resize((natural * zoom_).toSize());
  folha_->update();
}
