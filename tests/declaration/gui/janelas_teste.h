#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/QuvDataModule.h"

namespace janelas {

// A database of its own in a fresh temporary folder, removed at the end.
class BaseJanelas {
 public:
  BaseJanelas();
  ~BaseJanelas();

  quv::TDataMod& dados() { return *dados_; }
  const std::filesystem::path& pasta() const { return pasta_; }

 private:
  std::filesystem::path pasta_;
  std::unique_ptr<quv::TDataMod> dados_;
};

// A message box as the user saw it.
struct CaixaVista {
  QString titulo;
  QString texto;
  QMessageBox::Icon icone;
};

// Answers every modal window that opens while it lives: message boxes with
// the next scripted button (Yes when none is left, OK for plain boxes), and
// any other window with the handler given, which must close it.
class Respondedor {
 public:
  Respondedor();

  std::deque<QMessageBox::StandardButton> respostas;
  std::function<void(QWidget*)> outras;
  std::vector<CaixaVista> caixas;

 private:
  void Responde();

  QTimer relogio_;
  std::set<QWidget*> emTratamento_;
};

// A database shared by the window tests that only read reference data.
quv::TDataMod& DadosCompartilhados();

// The window's child of that name and type; a missing one fails the test.
template <typename T>
T* Filho(QWidget& janela, const char* nome) {
  T* filho = janela.findChild<T*>(nome);
  EXPECT_NE(filho, nullptr) << nome;
  return filho;
}

// Makes the window the active one, as the system does when it is shown or
// when a box over it closes.
inline void Ativa(QWidget& janela) {
  QApplication::setActiveWindow(&janela);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
}

// The name of the widget that has the focus in the application.
inline QString Foco() {
  QWidget* foco = QApplication::focusWidget();
  return foco ? foco->objectName() : QString();
}

}  // namespace janelas
