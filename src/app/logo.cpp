/*
 * Paints the program's look with QPainter: a vertical gradient fill for backgrounds and a square
 * logo tile with rounded corners, the centred text "QUV" and a faint underline, all sized from the
 * one side length.
 */
#include "app/logo.h"

#include <QLinearGradient>
#include <QPainter>

void PintaFundoQUV(QPainter& pintor, const QRect& area) {
  // The gradient runs only along y, from the area's top to its bottom.
  QLinearGradient gradiente(0, area.top(), 0, area.bottom());
  gradiente.setColorAt(0.0, QColor(0x1f, 0x4e, 0x79));
  gradiente.setColorAt(1.0, QColor(0x0b, 0x25, 0x3d));
  pintor.fillRect(area, gradiente);
}

QPixmap LogoQUV(int lado) {
  QPixmap figura(lado, lado);
  figura.fill(Qt::transparent);
  QPainter p(&figura);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradiente(0, 0, 0, lado);
  gradiente.setColorAt(0.0, QColor(0x2b, 0x6c, 0xb0));
  gradiente.setColorAt(1.0, QColor(0x1f, 0x4e, 0x79));
  p.setPen(Qt::NoPen);
  p.setBrush(gradiente);
  // The corner radius is an eighth of the side: 64 px gives 8.
  p.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 8.0, lado / 8.0);
  QFont fonte("Liberation Sans");
  // Integer arithmetic: a side of 64 gives a 19-pixel font.
  fonte.setPixelSize(lado * 3 / 10);
  fonte.setBold(true);
  p.setFont(fonte);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, "QUV");
  // The line width is a fortieth of the side but at least 1: 40 gives 1, 80 gives 2.
  p.setPen(QPen(QColor(255, 255, 255, 150), qMax(1, lado / 40)));
  // The underline runs from 20% to 80% of the width at 72% of the height.
  p.drawLine(QPointF(lado * 0.2, lado * 0.72),
             QPointF(lado * 0.8, lado * 0.72));
  return figura;
}
