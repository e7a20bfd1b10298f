#pragma once

#include "registers/gui/TfrmCadMesDet.h"

// "Cadastro de Acertos": the corrections of earlier months declared in the
// competência in force.
class TfrmCadAcerto : public TfrmCadMesDet {
 public:
  TfrmCadAcerto(quv::TDataMod& dados, quv::MesDoCadastro mes,
                ConsultaCodigoQt consulta, QWidget* pai = nullptr)
      : TfrmCadMesDet(quv::TipoCadastro::Acerto, dados, std::move(mes),
                      std::move(consulta), pai) {
    setObjectName("TfrmCadAcerto");
  }
};
