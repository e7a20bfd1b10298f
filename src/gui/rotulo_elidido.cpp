/*
 * Draws a QLabel's text elided to the width of its contents. Its size hints come from the font's
 * average character width instead of from the text, so a long text cannot widen the layout. The
 * whole text appears as a tooltip only when it is cut and the label has no tooltip of its own.
 */
#include "gui/rotulo_elidido.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// The widths asked for, whatever the text: room for this many characters
// at least, and for this many when there is room.
constexpr int kCaracteresMinimos = 6;
constexpr int kCaracteresPreferidos = 40;

}  // namespace

RotuloElidido::RotuloElidido(Qt::TextElideMode modo, QWidget* pai)
    : QLabel(pai), modo_(modo) {}

// With an average character width of 7 pixels and no margins, the minimum width is 42 pixels and
// the preferred width is 280. The height is QLabel's own.
QSize RotuloElidido::Largura(int caracteres) const {
  const QMargins margens = contentsMargins();
  return {fontMetrics().averageCharWidth() * caracteres + margens.left() +
              margens.right(),
          QLabel::minimumSizeHint().height()};
}

QSize RotuloElidido::minimumSizeHint() const {
  return Largura(kCaracteresMinimos);
}

QSize RotuloElidido::sizeHint() const { return Largura(kCaracteresPreferidos); }

bool RotuloElidido::Cortado() const {
  return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool RotuloElidido::event(QEvent* evento) {
  if (evento->type() != QEvent::ToolTip) return QLabel::event(evento);
  // A tooltip set on the label wins, and a text that is not cut leaves the event to QLabel.
  if (Cortado() && toolTip().isEmpty())
    QToolTip::showText(static_cast<QHelpEvent*>(evento)->globalPos(), text(),
                       this);
  else
    return QLabel::event(evento);
  return true;
}

void RotuloElidido::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  drawFrame(&pintor);
  const QRect area = contentsRect();
  // Eliding to the same contents width that Cortado checks means the tooltip appears exactly when
  // "…" is drawn.
  const QString visivel = fontMetrics().elidedText(text(), modo_, area.width());
  style()->drawItemText(
      &pintor, area,
      static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
      palette(), isEnabled(), visivel, foregroundRole());
}
