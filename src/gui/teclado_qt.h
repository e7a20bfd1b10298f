#pragma once

class QApplication;

// Keys that work alike in every window of the program, dialogs, main
// windows and plain windows: Enter presses the push or tool button that
// has the focus, and F1 opens the help topic of the focused control or of
// its window (TopicoAjuda). Enter in a field keeps what the field does with
// it; a dialog's default button still answers Enter where nothing else does.

// Puts those keys to work for the whole application; a second call does
// nothing.
void InstalaTeclado(QApplication& aplicacao);
