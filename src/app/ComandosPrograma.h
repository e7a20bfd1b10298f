#pragma once

#include <functional>
#include <string>

#include "app/ContextoComandos.h"

// The main window's own small jobs: the two web pages of the register's
// operator (transmission and download of a newer version), the check of the
// database, the help contents and the about box. The context must outlive the
// commands.
class ComandosPrograma {
 public:
  explicit ComandosPrograma(ContextoComandos contexto);

  std::function<void()> ComandoTransmitir();
  std::function<void()> ComandoDownload();
  // Checks the database and rebuilds its indexes (VerificaBase); tells the
  // result in a message.
  std::function<void()> ComandoVerificaBase();
  std::function<void()> ComandoAjuda();
  std::function<void()> ComandoSobre();

 private:
  // Opens a web page in the desktop's browser; on failure shows the error.
  void AbrePagina(const std::string& endereco, const char* mensagemFalha);

  ContextoComandos contexto_;
};
