#include "rules/historico_estoque.h"

namespace quv {

std::vector<EstoqueDoMes>& HistoricoEstoque::Meses(
    std::string_view tipo, std::string_view identificador) {
  // The type is one character wide in a record; its size leads the key so
  // that no two pairs make the same key.
  std::string chave(1, static_cast<char>(tipo.size()));
  chave.append(tipo).append(identificador);
  return meses_[std::move(chave)];
}

}  // namespace quv
