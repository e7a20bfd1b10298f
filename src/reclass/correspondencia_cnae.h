#pragma once

#include <string>

#include "base/literal_cp1252.h"
#include "data/banco.h"

// Whether a new CNAE code may follow the one an establishment declared
// before without asking the user: shared by the establishment register and
// the reclassification of an analysed file. Codes are Windows-1252.

namespace quv {

// The question asked, under the caption "Atenção", when the codes do not
// correspond.
inline constexpr const char* kPerguntaCorrespondenciaCnae =
    "O código da atividade econômica indicado não corresponde\rao código da atividade informada anteriormente.\rConfirma a atividade "_cp
    "indicada?";

// True when the first four digits of both codes agree, or when
// TabCnaeDePara pairs the five-digit class of `anterior` with a subclass of
// `novo`'s class. Throws ErroBanco.
bool CnaeCorresponde(Banco& banco, const std::string& anterior,
                     const std::string& novo);

}  // namespace quv
