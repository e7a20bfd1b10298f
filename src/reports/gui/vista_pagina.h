#pragma once

#include <QScrollArea>

#include "reports/documento.h"

// One page of a report on a white sheet, scrolled when it is larger than
// the view: fitted to the view's width, whole in the view, or zoomed in
// and out from there.

class VistaPagina : public QScrollArea {
  Q_OBJECT

 public:
  explicit VistaPagina(QWidget* pai = nullptr);

  // The page shown; nullptr shows a blank sheet. The page must stay valid
  // until another one is shown.
  void Mostra(const quv::Pagina* pagina);
  const quv::Pagina* Mostrada() const;

  void AjustaLargura();
  void PaginaInteira();
  void Amplia();
  void Reduz();

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  enum class Ajuste { Largura, Inteira, Livre };

  // Sizes the sheet for the fit in force.
  void Redimensiona();

  class Folha;
  Folha* folha_ = nullptr;
  Ajuste ajuste_ = Ajuste::Largura;
  double zoom_ = 1.0;  // sheet pixels per pixel of the page at 1:1
};
