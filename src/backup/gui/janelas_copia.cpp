#include "backup/gui/janelas_copia.h"

#include "gui/ajuda.h"

quv::ResultadoCopia MostraCopiaSeguranca(ModoCopia modo, quv::TDataMod& dados,
                                         quv::ParametrosSistema& parametros,
                                         QWidget* pai) {
  TfrmCopiaSeguranca janela(modo, dados, parametros, pai);
  DefineAjuda(&janela, kAjudaCopiaSeguranca);
  janela.exec();
  return janela.Resultado();
}
