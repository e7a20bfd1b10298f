#pragma once

#include "registers/gui/TfrmCadMesDet.h"

// "Cadastro de Admissões/Desligamentos": the movements of the competência
// in force.
class TfrmCadMov : public TfrmCadMesDet {
 public:
  TfrmCadMov(quv::TDataMod& dados, quv::MesDoCadastro mes,
             ConsultaCodigoQt consulta, QWidget* pai = nullptr)
      : TfrmCadMesDet(quv::TipoCadastro::Movimento, dados, std::move(mes),
                      std::move(consulta), pai) {
    setObjectName("TfrmCadMov");
  }
};
