#pragma once

#include <QMargins>
#include <QScrollArea>
#include <QSize>

class QWidget;

// Windows that fit the smallest screen the program supports: a form longer
// than the room it gets scrolls, and a window opens no larger than the
// screen leaves it, frame included.

// The smallest screen the program supports.
inline constexpr QSize kTelaSuportada{800, 600};

// The room a window manager's frame takes around a window (title bar on
// top), before the window is shown and the real frame is known.
inline constexpr QMargins kMolduraJanela{4, 30, 4, 4};

// The largest size a window's inside may take: the supported screen, or the
// screen the window is on when smaller, less the room of the frame.
QSize TamanhoMaximoJanela(const QWidget* janela);

// Gives a built window its size: what its layout asks for, no larger than
// TamanhoMaximoJanela. Call it once, after the widgets are in place.
void CabeNaTela(QWidget* janela);

// A scroll area for the fields of a long form. It asks for the whole form,
// so it scrolls only when the window cannot give it that much room; it is
// never narrower than the form, so it never scrolls sideways; and it
// scrolls to the field that takes the focus, however the focus came there
// (Tab, Enter, a click, the window itself).
class AreaRolagem : public QScrollArea {
  Q_OBJECT

 public:
  // Takes ownership of `conteudo`.
  explicit AreaRolagem(QWidget* conteudo, QWidget* pai = nullptr);
  // Stops following the focus before the form's fields are destroyed.
  ~AreaRolagem() override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // The field that has the focus stays in sight when the area shrinks.
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void FocoMudou(QWidget* anterior, QWidget* atual);
  // Scrolls to `campo` when it lies in the form.
  void MostraCampo(QWidget* campo);
  // Room for the frame and the vertical scroll bar around the form.
  QSize Margens() const;
};
