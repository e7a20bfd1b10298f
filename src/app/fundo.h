#pragma once

#include <QWidget>

// The main window's background picture, drawn to fill whatever size the
// window has.
class Fundo : public QWidget {
  Q_OBJECT

 public:
  explicit Fundo(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};
