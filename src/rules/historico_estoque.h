#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The stock the establishments declared in the files analysed during a run
// of the program, which the analyser compares with the stock of the next
// file of the same establishment.

namespace quv {

// The final stock of an establishment in one competência.
struct EstoqueDoMes {
  int competencia = 0;  // AAAAMM
  std::int64_t final = 0;
};

// The months of each establishment (by identifier type and identifier), in
// competência order; the analyser keeps at most two.
class HistoricoEstoque {
 public:
  std::vector<EstoqueDoMes>& Meses(std::string_view tipo,
                                   std::string_view identificador);
  void clear() { meses_.clear(); }

 private:
  std::unordered_map<std::string, std::vector<EstoqueDoMes>> meses_;
};

}  // namespace quv
