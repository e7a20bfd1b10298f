#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

// The program's picture: "QUV" on a blue tile, used by the splash window
// and the about box. `lado` is the side in pixels.
QPixmap LogoQUV(int lado);

// The program's dark blue background, top to bottom, over `area`; shared by
// the splash window and the main window.
void PintaFundoQUV(QPainter& pintor, const QRect& area);
