#pragma once

#include <QApplication>
#include <functional>

// The program's application object: an exception that escapes a command or
// a window's handler ends that action with a message box instead of ending
// the program.
class AplicacaoQuv : public QApplication {
 public:
  AplicacaoQuv(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* destino, QEvent* evento) override;
};

// Runs `acao` and answers its result; an exception it throws shows
// kMensagemErroInesperado (caption "Erro") over the active window and
// answers `seFalhar`.
bool ExecutaProtegido(const std::function<bool()>& acao, bool seFalhar);
