#pragma once

#include <functional>

#include "app/ContextoComandos.h"
#include "backup/gui/TfrmCopiaSeguranca.h"
#include "registers/campos_movimento.h"
#include "registers/consulta_dv.h"
#include "rules/consulta_codigo.h"

// The main window's commands over the registers and the tools that keep
// them: the establishment, movement and correction registers, the month
// guard of the Gerador menu, the parameters, the check digit and code
// lookups and the backup. Each command opens its window over the main
// window; the context must outlive the commands.
class ComandosCadastro {
 public:
  explicit ComandosCadastro(ContextoComandos contexto);

  std::function<void()> ComandoEstabelecimentos();
  std::function<void()> ComandoCadastro(quv::TipoCadastro tipo);
  // "Importar Movimentações" or "Importar Acertos".
  std::function<void()> ComandoImportacao(quv::TipoCadastro tipo);
  // Runs the month guard as the Gerador menu opens: opening the menu may
  // begin a new month.
  std::function<void()> ComandoAbreGerador();
  // "Atualizar Parâmetros": the labels show what was saved.
  std::function<void()> ComandoParametros();
  std::function<void()> ComandoDV(quv::RotuloDV rotulo);
  std::function<void()> ComandoCodigo(quv::TabelaConsulta tabela);
  // The backup or the restore; a failed restore closes the main window.
  std::function<void()> ComandoCopia(ModoCopia modo);

 private:
  ContextoComandos contexto_;
};
