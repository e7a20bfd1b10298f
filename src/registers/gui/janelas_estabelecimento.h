#pragma once

#include <QWidget>

#include "data/QuvDataModule.h"
#include "params/parametros_sistema.h"
#include "registers/posicao_cadastro.h"

// Entry point of the establishment register for the main window.

// Runs the month guard on the competência in force; when it releases the
// month, opens a new "Cadastro de Estabelecimento" modally and releases it
// on close. With a position, the window opens on that establishment.
void MostraCadastroEstab(quv::TDataMod& dados,
                         const quv::ParametrosSistema& parametros, QWidget* pai,
                         const quv::PosicaoCadastro& posicao = {});
