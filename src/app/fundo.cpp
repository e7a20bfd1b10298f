#include "app/fundo.h"

#include <QLinearGradient>
#include <QFontMetrics>
#include <QPainter>

Fundo::Fundo(QWidget* parent) : QWidget(parent) {
  setObjectName("imgFundo");
}

void Fundo::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradiente(0, 0, 0, height());
  gradiente.setColorAt(0.0, QColor(0x1f, 0x4e, 0x79));
  gradiente.setColorAt(1.0, QColor(0x0b, 0x25, 0x3d));
  pintor.fillRect(rect(), gradiente);
  QFont titulo("Liberation Sans");
  titulo.setPixelSize(qMax(48, height() / 5));
  titulo.setBold(true);
  QFontMetrics medidaTitulo(titulo);
  QFont legenda("Liberation Sans");
  legenda.setPixelSize(qMax(14, height() / 28));
  QFontMetrics medidaLegenda(legenda);
  int altura = medidaTitulo.height() + medidaLegenda.height();
  int topo = (height() - altura) / 2;
  pintor.setFont(titulo);
  pintor.setPen(QColor(255, 255, 255, 60));
  pintor.drawText(QRect(0, topo, width(), medidaTitulo.height()),
                  Qt::AlignCenter, "QUV");
  pintor.setFont(legenda);
  pintor.setPen(QColor(255, 255, 255, 170));
  pintor.drawText(QRect(0, topo + medidaTitulo.height(), width(),
                        medidaLegenda.height()),
                  Qt::AlignCenter,
                  QString::fromUtf8("Admissões e desligamentos do mês"));
}
