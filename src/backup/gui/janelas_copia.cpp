#include "backup/gui/janelas_copia.h"

#include "gui/ajuda.h"

quv::ResultadoCopia MostraCopiaSeguranca(ModoCopia modo, quv::TDataMod& dados,
                                         quv::ParametrosSistema& parametros,
                                         QWidget* pai) {
  TfrmCopiaSeguranca janela(modo, dados, parametros, pai);
  DefineAjuda(&janela, kAjudaCopiaSeguranca);
  janela.exec();
  // The window closes right after its last message box, and window
  // managers then leave no window active: the caller's takes the keyboard
  // back.
  if (pai != nullptr) pai->window()->activateWindow();
  return janela.Resultado();
}
