#pragma once

#include "app/ContextoComandos.h"

// The checks of the main window's first activation, before the user may
// work: an incomplete declarant opens the presentation and the parameters
// windows, converted CBO codes are announced and the date of the computer
// is confirmed. The context must outlive the checks.
class VerificacoesIniciais {
 public:
  explicit VerificacoesIniciais(ContextoComandos contexto);

  // Runs the checks; false when the user left one of their windows without
  // confirming. Runs once; later calls answer true at once.
  bool PrimeiraAtivacao();

  // Why the program ends when the parameters of a new database were not
  // saved.
  static const char* const kMensagemSemParametros;

 private:
  // Windows of the first activation; each true when confirmed.
  bool Apresentacao();
  bool DataHoje();
  // The parameters window the program cannot start without: when it closes
  // unsaved, says so and answers false.
  bool ParametrosIniciais();
  // Converts the month's deactivated CBO codes and says so when any was.
  void AvisaCBOConvertidos();

  ContextoComandos contexto_;
  bool ativado_ = false;
};
