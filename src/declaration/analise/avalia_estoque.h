#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/banco.h"
#include "data/sequencia.h"

// The stock bookkeeping of the analyser: each establishment's initial and
// final stock per competência in QuvEstqAnalisador, kept for the whole run,
// and the stock occurrences 500 to 503 that ask the user to confirm.

namespace quv {

// After an establishment's movements were read: records its stock for the
// competência in force and answers the occurrence numbers to record (500
// final stock of an earlier file differs from this initial stock, 501 many
// movements without stock, 502 movements out of proportion to the stock,
// 503 very large stock), in that order. New rows are numbered by
// `numeracao` (of QUVESTQANALISADOR).
std::vector<int> AvaliaEstoque(Banco& banco, NumeracaoEmLote& numeracao,
                               int competenciaVigente,
                               std::int64_t estoqueInicial,
                               const std::string& tipo,
                               const std::string& identificador,
                               std::int64_t desligamentos,
                               std::int64_t admissoes);

}  // namespace quv
