/*
 * Recounts an establishment's movements of type "1" and "2" and hands both counts to one
 * qryAtuEstq call, which writes its stock totals.
 */
#include "data/totais_estabelecimento.h"

#include "data/consultas.h"

namespace quv {

void RecontaTotaisEstab(Banco& banco, int competencia, const std::string& tipo,
                        const std::string& identificador) {
  std::int64_t admissoes =
      qryContaMov(banco, "1", competencia, tipo, identificador);
  std::int64_t desligamentos =
      qryContaMov(banco, "2", competencia, tipo, identificador);
  qryAtuEstq(banco, competencia, tipo, identificador, admissoes, desligamentos);
}

}  // namespace quv
