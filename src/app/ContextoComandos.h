#pragma once

#include <functional>

#include "data/QuvDataModule.h"
#include "params/configuracao.h"
#include "params/parametros_sistema.h"
#include "registers/gui/interacao_janelas.h"

class QWidget;

// What the main window's commands work on, all owned by the main window:
// the data module, the settings, the parameters in force (replaced in place
// when they are read again), the interaction of its messages and the window
// itself, parent of every window a command opens.
struct ContextoComandos {
  quv::TDataMod& dados;
  const quv::Configuracao& configuracao;
  quv::ParametrosSistema& parametros;
  InteracaoJanelas& interacao;
  QWidget* janela;
  // Reads the parameters again and shows them on the main window.
  std::function<void()> recarrega;
};
