#pragma once

#include <QWidget>

// The splash window shown while the program starts: borderless, centred on
// the screen, one picture with the program's name.
class TfrmQUVSplash : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmQUVSplash(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* evento) override;
};
