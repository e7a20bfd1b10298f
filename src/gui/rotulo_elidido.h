#pragma once

#include <QLabel>

// A one-line label whose text never widens its window: it takes the room
// its layout gives it, a text longer than that ends in "…" (or loses its
// middle, for file names), and its tooltip then shows the text whole.
// text() is always the whole text.
class RotuloElidido : public QLabel {
  Q_OBJECT

 public:
  explicit RotuloElidido(Qt::TextElideMode modo = Qt::ElideRight,
                         QWidget* pai = nullptr);

  // Ask for room for a few characters, whatever the text.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

  // The text does not fit the label's width and is shown cut.
  bool Cortado() const;

 protected:
  bool event(QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  // Room for `caracteres` average characters on one line.
  QSize Largura(int caracteres) const;

  Qt::TextElideMode modo_;
};
