#pragma once

#include <cstddef>

#include "base/textos_campos.h"

// The fields of the establishment register. Texts are Windows-1252.

namespace quv {

// The text fields in tab order; each enumerator is the component's name.
enum class CampoEstab {
  medidentificador,  // 14 digits (CNPJ) or 12 (CEI)
  edrazaosocial,
  edendereco,
  edbairro,
  medcep,
  meduf,
  medDDD,
  medtelefone,
  edemail,
  dbeCNAE,
  rgpPorte,       // "1" to "4"
  edprimeirodia,  // employees on the first day of the month
};
inline constexpr std::size_t kNumCamposEstab = 12;

// The component name of a field.
const char* NomeCampo(CampoEstab campo);

using TextosEstab = TextosCampos<CampoEstab, kNumCamposEstab>;

}  // namespace quv
