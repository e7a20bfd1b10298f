#include "reclass/correspondencia_cnae.h"

#include "base/cp1252.h"
#include "rules/criticas_comum.h"

namespace quv {

// TabCnaeDePara holds seven-digit subclasses, so the new code's class is
// compared with the first five digits of each one.
bool CnaeCorresponde(Banco& banco, const std::string& anterior,
                     const std::string& novo) {
  if (Trecho(anterior, 0, 4) == Trecho(novo, 0, 4)) return true;
  return banco
             .Escalar(
                 "SELECT COUNT(*) FROM TabCnaeDePara WHERE A_COD11 = ? AND "
                 "substr(A_COD20, 1, 5) = ?",
                 {Cp1252ParaUtf8(Trecho(anterior, 0, 5)),
                  Cp1252ParaUtf8(Trecho(novo, 0, 5))})
             .value_or(0) > 0;
}

}  // namespace quv
