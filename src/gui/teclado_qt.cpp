#include "gui/teclado_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "gui/ajuda.h"

namespace {

constexpr const char* kPropriedadeTeclado = "tecladoQuv";

bool EhEnter(const QKeyEvent* tecla) {
  return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

// The push or tool button `controle` when it holds the focus, else null.
QAbstractButton* BotaoFocado(QWidget* controle) {
  if (qobject_cast<QPushButton*>(controle) == nullptr &&
      qobject_cast<QToolButton*>(controle) == nullptr)
    return nullptr;
  return controle->hasFocus() ? static_cast<QAbstractButton*>(controle)
                              : nullptr;
}

// Watches every key pressed in the application before the control it goes
// to: Enter on a focused button clicks it, F1 opens the help.
class Teclado : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
      return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    auto* controle = static_cast<QWidget*>(objeto);
    if (tecla->key() == Qt::Key_F1) {
      // Holding the key down opens the page once.
      if (!tecla->isAutoRepeat())
        MostraAjuda(TopicoAjuda(controle), controle->window());
      return true;
    }
    if (!EhEnter(tecla)) return false;
    QAbstractButton* botao = BotaoFocado(controle);
    if (botao == nullptr) return false;
    if (!tecla->isAutoRepeat() && botao->isEnabled()) botao->click();
    return true;
  }
};

}  // namespace

void InstalaTeclado(QApplication& aplicacao) {
  if (aplicacao.property(kPropriedadeTeclado).toBool()) return;
  aplicacao.setProperty(kPropriedadeTeclado, true);
  aplicacao.installEventFilter(new Teclado(&aplicacao));
}
