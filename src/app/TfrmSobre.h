#pragma once

#include <QDialog>

class QLabel;

// The about box "QUV": the program's picture, its version, the body that
// issues it, the register, two web links of the register's operator and
// "&Fechar".
class TfrmSobre : public QDialog {
  Q_OBJECT

 public:
  // `versao` is Versao ("4.06"); the links are shown as they are and a
  // click opens them in the desktop's browser.
  TfrmSobre(const QString& versao, const QString& link1, const QString& link2,
            QWidget* parent = nullptr);

 protected:
  // Writes "Versão : " followed by the version in lblVersao.
  void showEvent(QShowEvent* evento) override;

 private:
  QLabel* Link(const QString& endereco, const QString& nome);

  QString versao_;
  QLabel* lblVersao_ = nullptr;
};
