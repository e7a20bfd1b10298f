#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>

// Typing in a field the way a user does: the field gets the focus by a
// click at its right end, by Tab or by Enter in the control before it, and
// then the keys are pressed.

namespace digitacao {

enum class Foco { Clique, Tab, Enter };

// The control before `campo` that Tab or Enter leaves towards it.
inline QWidget* Anterior(QWidget* campo) {
  QWidget* anterior = campo->previousInFocusChain();
  while (anterior != campo &&
         (!anterior->isEnabled() || !anterior->isVisible() ||
          !(anterior->focusPolicy() & Qt::TabFocus)))
    anterior = anterior->previousInFocusChain();
  return anterior;
}

// Gives `campo` the focus as a user does. For Tab and Enter the control
// before it must hold the focus already or be able to take it.
inline void Foca(QLineEdit* campo, Foco foco) {
  QApplication::setActiveWindow(campo->window());
  if (foco == Foco::Clique) {
    QTest::mouseClick(campo, Qt::LeftButton, Qt::NoModifier,
                      QPoint(campo->width() - 3, campo->height() / 2));
    return;
  }
  QWidget* anterior = Anterior(campo);
  if (!anterior->hasFocus()) anterior->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(anterior, foco == Foco::Tab ? Qt::Key_Tab : Qt::Key_Return);
}

// Focuses the field, then types `texto` key by key.
inline void Digita(QLineEdit* campo, Foco foco, const QString& texto) {
  Foca(campo, foco);
  QTest::keyClicks(campo, texto);
}

// Clicks at the field's right end, empties it with the keyboard (select
// all, then Backspace) and types `texto`.
inline void Substitui(QLineEdit* campo, const QString& texto) {
  Foca(campo, Foco::Clique);
  if (!campo->displayText().remove('_').trimmed().isEmpty()) {
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Backspace);
  }
  QTest::keyClicks(campo, texto);
}

// Whether a field shows its whole text: with the cursor at the end, the
// text is not pushed to the left (a field too narrow hides its start).
inline bool MostraTudo(QLineEdit* campo) {
  const auto cursor = [campo](int posicao) {
    campo->setCursorPosition(posicao);
    campo->grab();  // painting places the text
    return campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
  };
  const int inicio = cursor(0);
  const int fim = cursor(int(campo->displayText().size()));
  return fim - inicio >=
         campo->fontMetrics().horizontalAdvance(campo->displayText()) - 1;
}

// Names a file in a file dialog and accepts it. QFileDialog::selectFile
// leaves the name field as it was while that field has the focus (as it may
// by then on a loaded machine), and the dialog then stays open: the name is
// also put in the field itself.
inline void EscolheArquivo(QFileDialog* dialogo, const QString& caminho) {
  dialogo->selectFile(caminho);
  if (auto* nome = dialogo->findChild<QLineEdit*>("fileNameEdit"))
    nome->setText(caminho);
  static_cast<QDialog*>(dialogo)->accept();
}

}  // namespace digitacao
