#pragma once

#include <QWidget>

#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "params/configuracao.h"
#include "params/parametros_sistema.h"

// Entry points of the parameters, date and presentation windows for the
// main window. Each creates its window, shows it modally and releases it.

// "Atualizar Parâmetros": true when the user saved (`parametros` reloaded).
// `consulta` answers the UF lookup.
bool MostraParametros(quv::TDataMod& dados,
                      const quv::Configuracao& configuracao,
                      quv::ParametrosSistema& parametros,
                      ConsultaCodigoQt consulta, QWidget* pai);

// "Data de Hoje": true when the computer's date was accepted and stored as
// the last day of use.
bool MostraDataHoje(quv::TDataMod& dados,
                    const quv::ParametrosSistema& parametros, QWidget* pai);

// "Apresentação": true when closed with "&Prosseguir".
bool MostraApresentacao(const quv::Configuracao& configuracao, QWidget* pai);
