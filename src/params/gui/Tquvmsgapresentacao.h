#pragma once

#include <QDialog>

#include "params/configuracao.h"

// "Apresentação": the paragraphs that present the program, the two web
// links of the register's operator (lblLink1, lblLink2, opened by the
// system on a click), "&Prosseguir" (default, OK) and "&Fechar" (cancel).
class Tquvmsgapresentacao : public QDialog {
  Q_OBJECT

 public:
  explicit Tquvmsgapresentacao(const quv::Configuracao& configuracao,
                               QWidget* pai = nullptr);
};
