#pragma once

#include "app/interacao_qt.h"
#include "data/QuvDataModule.h"
#include "params/parametros_sistema.h"

// The desktop program's interaction with the code lookups answered by the
// chooser window over the data module's reference tables.
class InteracaoJanelas : public InteracaoQt {
 public:
  // `dados` and `parametros` (which date printed lists) must outlive it.
  InteracaoJanelas(QWidget* pai, quv::TDataMod& dados,
                   const quv::ParametrosSistema& parametros)
      : InteracaoQt(pai), pai_(pai), dados_(dados), parametros_(parametros) {}

  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo& consulta,
                               std::string& codigo) override;

 private:
  QWidget* pai_;
  quv::TDataMod& dados_;
  const quv::ParametrosSistema& parametros_;
};
