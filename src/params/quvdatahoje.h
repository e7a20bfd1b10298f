#pragma once

#include <string>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "data/banco.h"
#include "params/parametros_sistema.h"

// The "Data de Hoje" window without its widgets: it shows the computer's
// date and refuses one earlier than the last day the program was used
// (QuvD00.DataCad). Texts are Windows-1252.

namespace quv {

// The window's fixed texts.
inline constexpr const char* kTextoDataCorreta =
    "Para este aplicativo funcionar em perfeitas condições é "_cp
    "necessário que a data do seu micro computador esteja correta."_cp;
inline constexpr const char* kTextoDataAtual =
    "A data atual do seu micro é:"_cp;

class ModeloDataHoje {
 public:
  // Both references must outlive the model.
  ModeloDataHoje(Banco& banco, Interacao& interacao);

  // The date of the label lblDataHoje, "dd/mm/aaaa".
  std::string DataHoje(const ParametrosSistema& parametros) const;

  // "&Prosseguir": today earlier than the stored last-access date shows the
  // error and answers false (the window closes with cancel); otherwise
  // today becomes the last-access date and the answer is true (OK). A
  // stored date that cannot be read counts as blank.
  bool Prossegue();

 private:
  Banco& banco_;
  Interacao& interacao_;
};

}  // namespace quv
