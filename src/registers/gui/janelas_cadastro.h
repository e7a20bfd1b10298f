#pragma once

#include <QWidget>

#include "base/interacao.h"
#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "params/parametros_sistema.h"
#include "registers/campos_movimento.h"
#include "registers/posicao_cadastro.h"

// Opens the movement register (TfrmCadMov) or the correction register
// (TfrmCadAcerto) from the main window: the month guard of the competência
// in force first, then at least one establishment with a stock row in it
// ("Não existe nenhum Estabelecimento Cadastrado." otherwise). A new window
// each time, released when closed. With a position, the window opens on
// that establishment and row.
void AbreCadastroMesDet(quv::TipoCadastro tipo, quv::TDataMod& dados,
                        const quv::ParametrosSistema& parametros,
                        ConsultaCodigoQt consulta, quv::Interacao& interacao,
                        QWidget* pai, const quv::PosicaoCadastro& posicao = {});

// Opens "Importar Movimentações" or "Importar Acertos" after the same
// month guard and establishment check as the register.
void AbreImportacao(quv::TipoCadastro tipo, quv::TDataMod& dados,
                    const quv::ParametrosSistema& parametros,
                    quv::Interacao& interacao, QWidget* pai);
