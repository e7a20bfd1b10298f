/*
 * Each function builds its dialog on the stack, runs it modally with exec() and answers whether it
 * ended Accepted. The dialog is destroyed on return, so the references passed in need only live
 * through the call.
 */
#include "params/gui/janelas_parametros.h"

#include "params/gui/TDataHoje.h"
#include "params/gui/Tquvmsgapresentacao.h"
#include "params/gui/Ttelaparametros.h"

bool MostraParametros(quv::TDataMod& dados,
                      const quv::Configuracao& configuracao,
                      quv::ParametrosSistema& parametros,
                      ConsultaCodigoQt consulta, QWidget* pai) {
  Ttelaparametros janela(dados, configuracao, parametros, std::move(consulta),
                         pai);
  return janela.exec() == QDialog::Accepted;
}

bool MostraDataHoje(quv::TDataMod& dados,
                    const quv::ParametrosSistema& parametros, QWidget* pai) {
  TDataHoje janela(dados, parametros, pai);
  return janela.exec() == QDialog::Accepted;
}

bool MostraApresentacao(const quv::Configuracao& configuracao, QWidget* pai) {
  Tquvmsgapresentacao janela(configuracao, pai);
  return janela.exec() == QDialog::Accepted;
}
