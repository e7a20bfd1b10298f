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

// What "&Prosseguir" does with a computer date earlier than the last
// access: the window refuses it; quvcli --confirmar-data takes the user's
// word that the computer's date is right.
enum class DataAnterior { Recusa, Aceita };

class ModeloDataHoje {
 public:
  // Both references must outlive the model.
  ModeloDataHoje(Banco& banco, Interacao& interacao);

  // The date of the label lblDataHoje, "dd/mm/aaaa".
  std::string DataHoje(const ParametrosSistema& parametros) const;

  // "&Prosseguir": today earlier than the stored last-access date shows the
  // error and answers false (the window closes with cancel), unless
  // `anterior` accepts it; otherwise today becomes the last-access date
  // and the answer is true (OK). A stored date that cannot be read counts
  // as blank.
  bool Prossegue(DataAnterior anterior = DataAnterior::Recusa);

  // Whether the last Prossegue refused today's date (not a failed write).
  bool RecusouData() const { return recusouData_; }

 private:
  Banco& banco_;
  Interacao& interacao_;
  bool recusouData_ = false;
};

}  // namespace quv
