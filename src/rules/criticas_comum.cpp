#include "rules/criticas_comum.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/texto.h"

namespace quv {

std::string Trecho(std::string_view texto, std::size_t posicao, std::size_t n) {
  return std::string(Recorte(texto, posicao, n));
}

bool NaLista(std::string_view codigo, std::string_view lista) {
  const std::string_view item = Aparado(codigo);
  if (item.empty()) return false;
  // The items are a few characters long: each is compared as it is met,
  // without looking for its end first.
  std::size_t i = 0;
  while (i < lista.size()) {
    std::size_t igual = 0;
    while (i < lista.size() && igual < item.size() && lista[i] == item[igual]) {
      ++i;
      ++igual;
    }
    if (igual == item.size() && (i == lista.size() || lista[i] == ','))
      return true;
    while (i < lista.size() && lista[i] != ',') ++i;
    ++i;
  }
  return false;
}

GruposTipoMov GruposDoTipo(std::string_view tipoMov) {
  // Every type is two digits: their groups are looked up in a table made
  // once from the lists; any other text is judged by the lists themselves.
  static const auto kGrupos = [] {
    std::array<GruposTipoMov, 100> grupos{};
    for (int codigo = 0; codigo < 100; ++codigo) {
      const char texto[] = {static_cast<char>('0' + codigo / 10),
                            static_cast<char>('0' + codigo % 10)};
      const std::string_view tipo(texto, sizeof texto);
      grupos[codigo] = {NaLista(tipo, kTiposAdmissao),
                        NaLista(tipo, kTiposAdmissaoMes),
                        NaLista(tipo, kTiposDemissao)};
    }
    return grupos;
  }();
  if (tipoMov.size() == 2 && EhDigito(tipoMov[0]) && EhDigito(tipoMov[1]))
    return kGrupos[(tipoMov[0] - '0') * 10 + (tipoMov[1] - '0')];
  return {NaLista(tipoMov, kTiposAdmissao), NaLista(tipoMov, kTiposAdmissaoMes),
          NaLista(tipoMov, kTiposDemissao)};
}

}  // namespace quv
