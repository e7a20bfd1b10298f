#pragma once

#include <QWidget>

#include "backup/gui/TfrmCopiaSeguranca.h"

// "Gerar Cópia de Segurança" and "Restaurar Cópia de Segurança": shows the
// backup window modally with the mode's panel and answers how the
// operation ended (Interrompida when the user closed the window before one
// ran to its end; Finaliza when the program must end).
quv::ResultadoCopia MostraCopiaSeguranca(ModoCopia modo, quv::TDataMod& dados,
                                         quv::ParametrosSistema& parametros,
                                         QWidget* pai);
