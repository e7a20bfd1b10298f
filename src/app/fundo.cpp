/*
 * Paints the main window's background at whatever size the window has. The shared background fills
 * it first. Then a faint title and a brighter caption are drawn, centred together as one block.
 */
#include "app/fundo.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/logo.h"

Fundo::Fundo(QWidget* parent) : QWidget(parent) { setObjectName("imgFundo"); }

void Fundo::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  PintaFundoQUV(pintor, rect());
  QFont titulo("Liberation Sans");
  // Both sizes follow the height. At 600 pixels the title is 120 and the caption 21. At 200 pixels
  // the floors give 48 and 14.
  titulo.setPixelSize(qMax(48, height() / 5));
  titulo.setBold(true);
  QFontMetrics medidaTitulo(titulo);
  QFont legenda("Liberation Sans");
  legenda.setPixelSize(qMax(14, height() / 28));
  QFontMetrics medidaLegenda(legenda);
  int altura = medidaTitulo.height() + medidaLegenda.height();
  // The title and caption heights add up to one block, which is centred vertically.
  int topo = (height() - altura) / 2;
  pintor.setFont(titulo);
  pintor.setPen(QColor(255, 255, 255, 60));
  pintor.drawText(QRect(0, topo, width(), medidaTitulo.height()),
                  Qt::AlignCenter, "QUV");
  pintor.setFont(legenda);
  pintor.setPen(QColor(255, 255, 255, 170));
  pintor.drawText(
      QRect(0, topo + medidaTitulo.height(), width(), medidaLegenda.height()),
      Qt::AlignCenter, QString::fromUtf8("Admissões e desligamentos do mês"));
}
