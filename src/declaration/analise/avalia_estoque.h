#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "rules/historico_estoque.h"

// The stock bookkeeping of the analyser: each establishment's final stock
// per competência, kept for the whole run, and the stock occurrences 500 to
// 503 that ask the user to confirm.

namespace quv {

// After an establishment's movements were read: records its stock for the
// competência in force and answers the occurrence numbers to record (500
// final stock of an earlier file differs from this initial stock, 501 many
// movements without stock, 502 movements out of proportion to the stock,
// 503 very large stock), in that order.
std::vector<int> AvaliaEstoque(HistoricoEstoque& historico,
                               int competenciaVigente,
                               std::int64_t estoqueInicial,
                               std::string_view tipo,
                               std::string_view identificador,
                               std::int64_t desligamentos,
                               std::int64_t admissoes);

}  // namespace quv
