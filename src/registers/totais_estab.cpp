/*
 * Counts one establishment's movements of class "1" and "2" in the competência, then writes both
 * totals to its stock row; an ErroBanco from any of the three statements becomes a false return.
 */
#include "registers/totais_estab.h"

#include "data/consultas.h"

namespace quv {

bool RecontaTotaisEstab(Banco& banco, int competencia, const std::string& tipo,
                        const std::string& identificador) {
  try {
    std::int64_t admissoes =
        qryContaMov(banco, "1", competencia, tipo, identificador);
    std::int64_t desligamentos =
        qryContaMov(banco, "2", competencia, tipo, identificador);
    qryAtuEstq(banco, competencia, tipo, identificador, admissoes,
               desligamentos);
  } catch (const ErroBanco&) {
    return false;
  }
  return true;
}

}  // namespace quv
