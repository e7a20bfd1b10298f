/*
 * Draws every tool-button icon in code. IconeFerramenta asks Figura for each size. Figura paints
 * on a transparent pixmap, scales the painter so a 32-unit grid fills it and sets the default
 * outline pen. Desenha then sends each icon to its own function. Those functions are built from
 * shared pieces: a page, text lines, a round badge, a lens, a disk and a printer. Pieces that
 * change the pen restore it afterwards. Brushes set by one piece carry over to the next drawing in
 * the same icon, so the order of calls matters.
 */
#include "app/icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kContorno(0x23, 0x33, 0x4a);
const QColor kPapel(0xff, 0xff, 0xff);
const QColor kAzul(0x2b, 0x6c, 0xb0);
const QColor kVerde(0x2e, 0x8b, 0x57);
const QColor kLaranja(0xd9, 0x7a, 0x1e);
const QColor kVermelho(0xc0, 0x39, 0x2b);
const QColor kCinza(0x7f, 0x8c, 0x9d);

// A page with a folded corner inside the rectangle.
void Pagina(QPainter& p, const QRectF& r) {
  // The fold is 30% of the width. A page 18 units wide loses a 5.4-unit corner.
  const qreal dobra = r.width() * 0.3;
  QPainterPath folha;
  folha.moveTo(r.left(), r.top());
  // The outline cuts the top-right corner diagonally, from the fold's start on the top edge down
  // to the right edge.
  folha.lineTo(r.right() - dobra, r.top());
  folha.lineTo(r.right(), r.top() + dobra);
  folha.lineTo(r.right(), r.bottom());
  folha.lineTo(r.left(), r.bottom());
  folha.closeSubpath();
  p.setBrush(kPapel);
  p.drawPath(folha);
  // These two lines draw the fold's inner edges, from the corner of the cut back to the two edges.
  p.drawLine(QPointF(r.right() - dobra, r.top()),
             QPointF(r.right() - dobra, r.top() + dobra));
  p.drawLine(QPointF(r.right() - dobra, r.top() + dobra),
             QPointF(r.right(), r.top() + dobra));
}

// Text lines on a page.
void Linhas(QPainter& p, const QRectF& r, int quantas) {
  for (int i = 0; i < quantas; ++i) {
    // The first line sits 9 units below the top and the next ones follow every 4 units. A page at
    // top 3 gets lines at 12, 16 and 20.
    const qreal y = r.top() + 9 + i * 4;
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
  }
}

// A filled round badge with a white sign: '+', '-', 'v' (tick) or '?'.
void Selo(QPainter& p, QPointF centro, qreal raio, const QColor& cor,
          char sinal) {
  // save and restore keep the no-pen state and the white pen from leaking into the caller's later
  // drawing.
  p.save();
  p.setBrush(cor);
  p.setPen(Qt::NoPen);
  p.drawEllipse(centro, raio, raio);
  p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Each arm of the sign runs half the radius from the centre. A radius of 7 gives arms of 3.5.
  const qreal m = raio * 0.5;
  // '-' draws only the horizontal bar. '+' draws it and adds the vertical one.
  if (sinal == '+' || sinal == '-')
    p.drawLine(centro + QPointF(-m, 0), centro + QPointF(m, 0));
  if (sinal == '+') p.drawLine(centro + QPointF(0, -m), centro + QPointF(0, m));
  if (sinal == 'v') {
    // The tick goes from the left, down to just left of the centre, then up to the right.
    QPolygonF marca{centro + QPointF(-m, 0),
                    centro + QPointF(-m * 0.2, m * 0.8),
                    centro + QPointF(m, -m * 0.7)};
    p.drawPolyline(marca);
  }
  p.restore();
}

// A magnifying glass whose lens is centred at `centro`.
void Lupa(QPainter& p, QPointF centro, qreal raio) {
  p.save();
  p.setBrush(QColor(0xdd, 0xec, 0xf8));
  p.drawEllipse(centro, raio, raio);
  p.setPen(QPen(kContorno, 3.0, Qt::SolidLine, Qt::RoundCap));
  // The handle starts on the lens's lower-right diagonal, 0.75 of the radius out, and runs 5 units
  // further. For a radius of 6 it starts 4.5 units right and down.
  const QPointF cabo = centro + QPointF(raio * 0.75, raio * 0.75);
  p.drawLine(cabo, cabo + QPointF(5, 5));
  p.restore();
}

// A floppy disk with a thick arrow pointing in (down) or out (up).
void Disco(QPainter& p, bool entrando) {
  p.setBrush(kAzul);
  p.drawRoundedRect(QRectF(5, 7, 20, 20), 2, 2);
  p.setBrush(kPapel);
  // Two white rectangles over the blue body: the shutter at the top and the label at the bottom.
  p.drawRect(QRectF(9, 7, 12, 7));
  p.drawRect(QRectF(9, 19, 12, 8));
  // Both arrows span x from 19 to 33. The entra tip is at the bottom (26,17), the sai tip at the
  // top (26,2).
  const QPolygonF entra{{22, 3},  {30, 3},  {30, 10}, {33, 10},
                        {26, 17}, {19, 10}, {22, 10}};
  const QPolygonF sai{{26, 2},  {33, 9}, {30, 9}, {30, 17},
                      {22, 17}, {22, 9}, {19, 9}};
  const QPolygonF& seta = entrando ? entra : sai;
  p.setBrush(entrando ? kVerde : kLaranja);
  // Shifted 3 units left, which puts the tip at x 23.
  p.drawPolygon(seta.translated(-3, 0));
}

// A printer with a sheet coming out.
void Impressora(QPainter& p) {
  p.setBrush(kPapel);
  // The upper sheet is drawn first, so the body covers its bottom. The lower sheet comes after the
  // body and lies over it.
  p.drawRect(QRectF(9, 4, 14, 9));
  p.setBrush(kCinza);
  p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
  p.setBrush(kPapel);
  p.drawRect(QRectF(9, 19, 14, 9));
  p.drawLine(QPointF(12, 23), QPointF(20, 23));
}

void DesenhaAnalisador(QPainter& p) {
  Pagina(p, QRectF(5, 3, 18, 24));
  Linhas(p, QRectF(5, 3, 18, 24), 3);
  Selo(p, QPointF(22, 22), 7, kVerde, 'v');
}

void DesenhaCadEstab(QPainter& p) {
  p.setBrush(QColor(0xe3, 0xea, 0xf2));
  p.drawRect(QRectF(6, 5, 14, 23));
  p.drawRect(QRectF(20, 13, 7, 15));
  p.setBrush(kAzul);
  // Four rows by two columns of windows, at x 9 and 14 and y 8, 12.5, 17 and 21.5.
  for (int linha = 0; linha < 4; ++linha)
    for (int coluna = 0; coluna < 2; ++coluna)
      p.drawRect(QRectF(9 + coluna * 5, 8 + linha * 4.5, 2.5, 2.5));
  p.drawRect(QRectF(22, 16, 3, 3));
  p.drawRect(QRectF(22, 21, 3, 3));
}

void DesenhaGerador(QPainter& p) {
  p.setBrush(QColor(0xf3, 0xd9, 0xb1));
  p.drawEllipse(QPointF(12, 10), 5, 5);
  QPainterPath corpo;
  corpo.moveTo(3, 28);
  // One cubic curve makes the shoulders. closeSubpath joins its ends along the bottom.
  corpo.cubicTo(3, 17, 21, 17, 21, 28);
  corpo.closeSubpath();
  p.setBrush(kAzul);
  p.drawPath(corpo);
  Selo(p, QPointF(24, 10), 5.5, kVerde, '+');
  Selo(p, QPointF(24, 23), 5.5, kVermelho, '-');
}

// A sheet with an arrow coming into the register.
void DesenhaImportaMov(QPainter& p) {
  Pagina(p, QRectF(3, 3, 16, 22));
  Linhas(p, QRectF(3, 3, 16, 22), 3);
  Selo(p, QPointF(23, 22), 7, kVerde, '+');
}

void DesenhaGerarArq(QPainter& p) {
  Pagina(p, QRectF(5, 3, 18, 24));
  Linhas(p, QRectF(5, 3, 18, 24), 3);
  Selo(p, QPointF(22, 22), 7, kAzul, '+');
}

void DesenhaAcerto(QPainter& p) {
  Pagina(p, QRectF(4, 3, 18, 24));
  Linhas(p, QRectF(4, 3, 18, 24), 3);
  p.save();
  // The pencil is drawn upright about the origin, then moved to (21,19) and turned 45 degrees.
  // restore undoes both.
  p.translate(21, 19);
  p.rotate(45);
  p.setBrush(kLaranja);
  p.drawRect(QRectF(-3, -11, 6, 16));
  p.setBrush(kPapel);
  QPolygonF ponta{{-3, 5}, {3, 5}, {0, 10}};
  p.drawPolygon(ponta);
  p.restore();
}

void DesenhaArqAcerto(QPainter& p) {
  Pagina(p, QRectF(5, 3, 18, 24));
  Linhas(p, QRectF(5, 3, 18, 24), 3);
  Selo(p, QPointF(22, 22), 7, kLaranja, '+');
}

void DesenhaConsulta(QPainter& p) {
  Pagina(p, QRectF(4, 3, 18, 24));
  Linhas(p, QRectF(4, 3, 18, 24), 4);
  Lupa(p, QPointF(19, 18), 6);
}

void DesenhaParametros(QPainter& p) {
  p.setPen(QPen(kContorno, 2.0, Qt::SolidLine, Qt::RoundCap));
  // For each of the three rows, the x where its knob's centre sits.
  const qreal botoes[] = {10, 21, 14};
  for (int i = 0; i < 3; ++i) {
    const qreal y = 8 + i * 8;
    p.drawLine(QPointF(4, y), QPointF(28, y));
  }
  p.setPen(QPen(kContorno, 1.2));
  p.setBrush(kAzul);
  for (int i = 0; i < 3; ++i)
    p.drawRoundedRect(QRectF(botoes[i] - 3, 8 + i * 8 - 3.5, 6, 7), 1.5, 1.5);
}

void DesenhaUnifica(QPainter& p) {
  Pagina(p, QRectF(2, 2, 10, 12));
  Pagina(p, QRectF(2, 18, 10, 12));
  Pagina(p, QRectF(19, 7, 11, 17));
  // The thick blue pen stays set only until this icon's painter ends, because Figura makes a new
  // painter for every pixmap.
  p.setPen(QPen(kAzul, 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13, 9), QPointF(17, 13));
  p.drawLine(QPointF(13, 23), QPointF(17, 19));
}

void DesenhaTransmitir(QPainter& p) {
  p.setBrush(QColor(0xdd, 0xec, 0xf8));
  p.drawEllipse(QPointF(14, 17), 11, 11);
  // NoBrush lets the narrow meridian ellipse draw only its outline over the filled globe.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(14, 17), 5, 11);
  p.drawLine(QPointF(3, 17), QPointF(25, 17));
  p.drawLine(QPointF(14, 6), QPointF(14, 28));
  p.setBrush(kVerde);
  // An upward arrow at the globe's top right, tip at (26,2).
  p.drawPolygon(QPolygonF{
      {26, 2}, {32, 8}, {28.5, 8}, {28.5, 14}, {23.5, 14}, {23.5, 8}, {20, 8}});
}

void DesenhaImpExtrato(QPainter& p) {
  Impressora(p);
  p.setBrush(kVerde);
  // The small green dot on the printer body.
  p.drawEllipse(QPointF(24, 15.5), 1.5, 1.5);
}

void DesenhaConfigImp(QPainter& p) {
  Impressora(p);
  p.save();
  p.setPen(QPen(kContorno, 1.0));
  p.setBrush(kLaranja);
  p.drawEllipse(QPointF(25, 25), 6, 6);
  p.setBrush(kPapel);
  p.drawEllipse(QPointF(25, 25), 2, 2);
  p.restore();
}

void DesenhaAjuda(QPainter& p) {
  p.setBrush(kAzul);
  p.drawEllipse(QPointF(16, 16), 12, 12);
  // The sign is text, scaled with the painter like the rest of the grid.
  QFont fonte("Liberation Sans");
  fonte.setPixelSize(18);
  fonte.setBold(true);
  p.setFont(fonte);
  p.setPen(Qt::white);
  p.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, "?");
}

void DesenhaSair(QPainter& p) {
  p.setBrush(QColor(0xb8, 0x8a, 0x5a));
  p.drawRect(QRectF(5, 3, 14, 26));
  p.setBrush(kPapel);
  p.drawEllipse(QPointF(16, 17), 1.2, 1.2);
  p.setBrush(kVermelho);
  // The arrow points right, out of the door, tip at (31,16).
  p.drawPolygon(QPolygonF{
      {20, 13}, {25, 13}, {25, 9}, {31, 16}, {25, 23}, {25, 19}, {20, 19}});
}

void Desenha(QPainter& p, Icone icone) {
  // Each of the seventeen Icone values has a case. The two backup icons share Disco and differ
  // only in its direction.
  switch (icone) {
    case Icone::Analisador:
      return DesenhaAnalisador(p);
    case Icone::CadEstab:
      return DesenhaCadEstab(p);
    case Icone::Gerador:
      return DesenhaGerador(p);
    case Icone::ImportaMov:
      return DesenhaImportaMov(p);
    case Icone::GerarArq:
      return DesenhaGerarArq(p);
    case Icone::Acerto:
      return DesenhaAcerto(p);
    case Icone::ArqAcerto:
      return DesenhaArqAcerto(p);
    case Icone::Consulta:
      return DesenhaConsulta(p);
    case Icone::Parametros:
      return DesenhaParametros(p);
    case Icone::Unifica:
      return DesenhaUnifica(p);
    case Icone::GeraBkp:
      return Disco(p, true);
    case Icone::RestauraBkp:
      return Disco(p, false);
    case Icone::Transmitir:
      return DesenhaTransmitir(p);
    case Icone::ImpExtrato:
      return DesenhaImpExtrato(p);
    case Icone::ConfigImp:
      return DesenhaConfigImp(p);
    case Icone::Ajuda:
      return DesenhaAjuda(p);
    case Icone::Sair:
      return DesenhaSair(p);
  }
}

// The picture at `lado` pixels, drawn on a 32-unit grid.
QPixmap Figura(Icone icone, int lado) {
  QPixmap figura(lado, lado);
  // The transparent fill leaves only the drawing visible on the button.
  figura.fill(Qt::transparent);
  QPainter p(&figura);
  p.setRenderHint(QPainter::Antialiasing);
  // One grid unit becomes lado/32 pixels. At 48 pixels that is 1.5 pixels per unit.
  p.scale(lado / 32.0, lado / 32.0);
  // The default outline. Pieces that change it restore it afterwards.
  p.setPen(QPen(kContorno, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  Desenha(p, icone);
  return figura;
}

}  // namespace

QIcon IconeFerramenta(Icone icone) {
  QIcon resultado;
  // Seven sizes in one QIcon, which then has a sharp pixmap near each size a button asks for.
  for (int lado : {16, 24, 26, 32, 48, 52, 64})
    resultado.addPixmap(Figura(icone, lado));
  return resultado;
}
