#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>

class QLineEdit;
class QPushButton;
class QWidget;

// Field behaviour shared by the program's dialogs: masks, case kept as
// typed, Enter moving on, F8 opening a lookup, a check run when a field is
// left forward, and named command buttons.

// A field with an edit mask written as "999.999.999-99;0;_" (9 a digit,
// l a letter, > upper case): the Qt input mask of the same shape.
void DefineMascara(QLineEdit* campo, const std::string& mascara);

// The characters typed in a masked field, separators left out and unfilled
// places read as blanks, trailing blanks trimmed; plain fields give their
// text. Windows-1252.
std::string ValorCampo(const QLineEdit* campo);

// Puts a value into a field: in a masked field its characters fill the
// places in order, a blank leaving its place unfilled. A field that
// already shows the value is left as it is, cursor and selection included;
// a masked field that has the focus gets its cursor on the first blank
// place, where the user's typing goes on.
void DefineValor(QLineEdit* campo, const std::string& valor);

// Keeps a field's text in upper (or lower) case as it is typed.
void MantemCaixa(QLineEdit* campo, bool maiusculas);

// A field the user reads but does not type in, painted as such (the
// window's background instead of a typing area).
void MostraSomenteLeitura(QLineEdit* campo);

// Makes a field wide enough to show `caracteres` capital letters of its
// font, so a full value is never cut.
void LarguraParaCaracteres(QLineEdit* campo, int caracteres);

// A command button named for the tests that Enter in a field never presses.
QPushButton* BotaoComando(const QString& texto, const char* nome);

// Enter in `campo` moves the focus to the next control; the key is dropped.
void EnterAvanca(QWidget* campo);

// F8 in `campo` runs `acao`.
void TeclaF8(QWidget* campo, std::function<void()> acao);

// The checks of a window's fields on leaving: a field is checked when the
// focus goes to a control of the same window with a greater tab number
// that is not one of the excluded controls; moving back, or out of the
// window, checks nothing. A refused check keeps the focus in its field.
class ConferenciaSaida : public QObject {
  Q_OBJECT

 public:
  explicit ConferenciaSaida(QWidget* janela);

  // Gives a control its tab number (compared whatever container holds it).
  void Numera(QWidget* controle, int numero);

  // A field with its tab number and check (true when accepted; a refusal
  // shows its message itself).
  void Confere(QWidget* campo, int numero, std::function<bool()> regra);

  // Focus moving to `controle` never checks the field left.
  void Exclui(QWidget* controle);

  // Runs after a field passes its check on leaving.
  void AoAceitar(QWidget* campo, std::function<void()> acao);

 private:
  void FocoMudou(QWidget* anterior, QWidget* atual);

  QWidget* janela_;
  std::map<QWidget*, int> numeros_;
  std::map<QWidget*, std::function<bool()>> regras_;
  std::map<QWidget*, std::function<void()>> aceites_;
  std::map<QWidget*, bool> excluidos_;
  bool conferindo_ = false;
};
