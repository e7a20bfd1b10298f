#pragma once

#include "data/QuvDataModule.h"
#include "gui/interacao_qt.h"
#include "params/parametros_sistema.h"

// The code chooser of the lookups over the data module's reference tables,
// for the interactions of every window. `dados` and `parametros` (which
// date printed lists) must outlive it.
ConsultaCodigoQt ConsultaNasTabelas(quv::TDataMod& dados,
                                    const quv::ParametrosSistema& parametros);

// The desktop program's interaction with the code lookups answered by the
// chooser window over the data module's reference tables.
class InteracaoJanelas : public InteracaoQt {
 public:
  // `dados` and `parametros` must outlive it.
  InteracaoJanelas(QWidget* pai, quv::TDataMod& dados,
                   const quv::ParametrosSistema& parametros)
      : InteracaoQt(pai, ConsultaNasTabelas(dados, parametros)) {}
};
