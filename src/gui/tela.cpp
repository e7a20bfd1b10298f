#include "gui/tela.h"

#include <QApplication>
#include <QGroupBox>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace {

// The least height the form keeps when the window is made small: a few
// rows of fields.
constexpr int kLinhasMinimas = 4;

// The room left between a field scrolled into sight and the area's edge.
constexpr int kMargemCampo = 4;

}  // namespace

QSize TamanhoMaximoJanela(const QWidget* janela) {
  QSize tela = kTelaSuportada;
  if (const QScreen* monitor = janela->screen())
    tela = tela.boundedTo(monitor->availableGeometry().size());
  return tela.shrunkBy(kMolduraJanela);
}

void CabeNaTela(QWidget* janela) {
  janela->ensurePolished();
  if (QLayout* layout = janela->layout()) layout->activate();
  janela->resize(janela->sizeHint()
                     .boundedTo(TamanhoMaximoJanela(janela))
                     .expandedTo(janela->minimumSizeHint()));
}

AreaRolagem::AreaRolagem(QWidget* conteudo, QWidget* pai) : QScrollArea(pai) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidget(conteudo);
  connect(qApp, &QApplication::focusChanged, this, &AreaRolagem::FocoMudou);
}

// The fields losing the focus as they are destroyed would otherwise call
// FocoMudou on an area that is already only a QWidget.
AreaRolagem::~AreaRolagem() { disconnect(qApp, nullptr, this, nullptr); }

QSize AreaRolagem::Margens() const {
  const int moldura = 2 * frameWidth();
  return {moldura + verticalScrollBar()->sizeHint().width(), moldura};
}

QSize AreaRolagem::sizeHint() const {
  if (widget() == nullptr) return QScrollArea::sizeHint();
  return widget()->sizeHint() + Margens();
}

QSize AreaRolagem::minimumSizeHint() const {
  if (widget() == nullptr) return QScrollArea::minimumSizeHint();
  const QSize forma = widget()->minimumSizeHint();
  const int linhas = kLinhasMinimas * fontMetrics().lineSpacing() * 2;
  return QSize(forma.width(), std::min(forma.height(), linhas)) + Margens();
}

void AreaRolagem::resizeEvent(QResizeEvent* evento) {
  QScrollArea::resizeEvent(evento);
  MostraCampo(focusWidget());
}

void AreaRolagem::FocoMudou(QWidget*, QWidget* atual) { MostraCampo(atual); }

// A field inside a framed group is shown with its group, whose title names
// it, when the group fits the visible part.
void AreaRolagem::MostraCampo(QWidget* campo) {
  if (campo == nullptr || widget() == nullptr || !widget()->isAncestorOf(campo))
    return;
  QWidget* alvo = campo;
  auto* grupo = qobject_cast<QGroupBox*>(campo->parentWidget());
  if (grupo && grupo->height() <= viewport()->height()) alvo = grupo;
  // The whole field, not only its text cursor as ensureWidgetVisible does.
  const QRect onde(alvo->mapTo(widget(), QPoint(0, 0)), alvo->size());
  ensureVisible(onde.center().x(), onde.center().y(),
                onde.width() / 2 + kMargemCampo,
                onde.height() / 2 + kMargemCampo);
}
