#include "rules/criticas_comum.h"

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

int CriticaListaCurta(std::string_view valor, std::string_view permitidos,
                      int vazio, int naoDigitos, int naoPermitido) {
  if (Vazio(valor) || valor == "0") return vazio;
  if (naoDigitos != 0 && !SoDigitos(valor)) return naoDigitos;
  if (permitidos.find(valor) == std::string_view::npos) return naoPermitido;
  return 0;
}

Data SomaAnos(const Data& data, int anos) { return SomaMeses(data, anos * 12); }

bool Anterior(const Data& primeira, const Data& segunda) {
  auto chave = [](const Data& d) {
    return (d.ano * 100 + d.mes) * 100 + d.dia;
  };
  return chave(primeira) < chave(segunda);
}

int MesAno(const Data& data) { return data.ano * 100 + data.mes; }

}  // namespace quv
