/*
 * Draws the borderless start-up window, 420 by 240 pixels and centred on the primary screen's
 * available area: the shared background, the logo, the title with a caption under it, and a faint
 * "Iniciando…" in the lower right corner.
 */
#include "app/TfrmQUVSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/logo.h"

TfrmQUVSplash::TfrmQUVSplash(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("frmQUVSplash");
  resize(420, 240);
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  // The window's centre is moved onto the centre of the screen's available area, which excludes
  // taskbars.
  move(tela.center() - rect().center());
}

void TfrmQUVSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  PintaFundoQUV(p, rect());
  // The 112-pixel logo sits 32 pixels from the left and is centred vertically; at the default
  // height of 240, its top is at (240 - 112) / 2 = 64.
  p.drawPixmap(32, (height() - 112) / 2, LogoQUV(112));
  QFont titulo("Liberation Sans");
  titulo.setPixelSize(30);
  titulo.setBold(true);
  p.setFont(titulo);
  p.setPen(Qt::white);
  // The text column starts at x 164 and leaves 20 pixels on the right, so at the default width of
  // 420 it is 236 pixels wide.
  const QRect texto(164, 0, width() - 184, height());
  // Trimming 40 pixels from the bottom centres the title 20 pixels above the middle. The caption's
  // +40 top trim centres it 20 pixels below the middle.
  p.drawText(texto.adjusted(0, 0, 0, -40), Qt::AlignLeft | Qt::AlignVCenter,
             "QUV Windows");
  QFont legenda("Liberation Sans");
  legenda.setPixelSize(14);
  p.setFont(legenda);
  p.setPen(QColor(255, 255, 255, 190));
  p.drawText(texto.adjusted(0, 40, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8("Admissões e desligamentos\ndo mês"));
  p.setPen(QColor(255, 255, 255, 140));
  p.drawText(rect().adjusted(0, 0, -12, -10), Qt::AlignRight | Qt::AlignBottom,
             QString::fromUtf8("Iniciando…"));
}
