#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include "gui/tela.h"

// Whether a shown window fits the smallest supported screen: its frame
// within 800×600 and every command it shows in its visible part.

namespace tela {

// The window's outer size. The offscreen platform draws no frame: the room
// a window manager's frame takes is added then.
inline QSize ComMoldura(const QWidget& janela) {
  const QRect moldura = janela.frameGeometry();
  if (moldura.size() != janela.size()) return moldura.size();
  return moldura.size().grownBy(kMolduraJanela);
}

// `widget`'s rectangle in its window's coordinates.
inline QRect NaJanela(const QWidget* widget) {
  return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// The part of `widget` not cut off by its parents, in its window's
// coordinates.
inline QRect Visivel(const QWidget* widget) {
  QRect area = NaJanela(widget);
  for (const QWidget* pai = widget->parentWidget(); pai && !widget->isWindow();
       pai = pai->parentWidget()) {
    area &= NaJanela(pai);
    if (pai->isWindow()) break;
  }
  return area;
}

// The form `widget` lies in, when it lies in a scrolling one.
inline const QScrollArea* Formulario(const QWidget* widget) {
  for (const QWidget* pai = widget->parentWidget(); pai;
       pai = pai->parentWidget()) {
    if (auto* area = qobject_cast<const QScrollArea*>(pai);
        area && area->widget() && area->widget()->isAncestorOf(widget))
      return area;
  }
  return nullptr;
}

// The frame fits 800×600 and lies on the screen; every button shown
// outside a scrolling form lies whole in the window; a scrolling form is never
// wider than its room, so only scrolling up and down is ever needed.
inline void ConfereCabe(const QWidget& janela, const QString& nome) {
  const QSize tamanho = ComMoldura(janela);
  EXPECT_LE(tamanho.width(), kTelaSuportada.width()) << nome.toStdString();
  EXPECT_LE(tamanho.height(), kTelaSuportada.height()) << nome.toStdString();
  if (const QScreen* tela = janela.screen()) {
    const QRect moldura = janela.frameGeometry() != janela.geometry()
                              ? janela.frameGeometry()
                              : janela.geometry().marginsAdded(kMolduraJanela);
    EXPECT_TRUE(tela->availableGeometry().contains(moldura))
        << nome.toStdString() << " opens partly off the screen";
  }
  for (const QScrollArea* area : janela.findChildren<QScrollArea*>()) {
    if (area->widget() == nullptr || !area->isVisibleTo(&janela)) continue;
    EXPECT_LE(area->widget()->width(), area->viewport()->width())
        << nome.toStdString() << " " << area->objectName().toStdString();
  }
  for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>()) {
    if (!botao->isVisibleTo(&janela) || Formulario(botao)) continue;
    EXPECT_EQ(Visivel(botao), NaJanela(botao))
        << nome.toStdString() << " " << botao->objectName().toStdString()
        << " \"" << botao->text().toStdString() << "\"";
  }
}

}  // namespace tela
