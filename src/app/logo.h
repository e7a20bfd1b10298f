#pragma once

#include <QPixmap>

// The program's picture: "QUV" on a blue tile, used by the splash window
// and the about box. `lado` is the side in pixels.
QPixmap LogoQUV(int lado);
