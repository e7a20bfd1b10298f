#include "backup/gui/janelas_copia.h"

quv::ResultadoCopia MostraCopiaSeguranca(ModoCopia modo, quv::TDataMod& dados,
                                         quv::ParametrosSistema& parametros,
                                         QWidget* pai) {
  TfrmCopiaSeguranca janela(modo, dados, parametros, pai);
  janela.exec();
  return janela.Resultado();
}
