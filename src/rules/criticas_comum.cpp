#include "rules/criticas_comum.h"

#include <string_view>

#include "base/texto.h"

namespace quv {

std::string Trecho(const std::string& texto, std::size_t posicao,
                   std::size_t n) {
  if (posicao >= texto.size()) return "";
  return texto.substr(posicao, n);
}

bool NaLista(const std::string& codigo, const char* lista) {
  std::string item = Apara(codigo);
  if (item.empty()) return false;
  std::string_view resto(lista);
  while (!resto.empty()) {
    std::size_t virgula = resto.find(',');
    if (resto.substr(0, virgula) == item) return true;
    if (virgula == std::string_view::npos) break;
    resto.remove_prefix(virgula + 1);
  }
  return false;
}

int CriticaListaCurta(const std::string& valor, const char* permitidos,
                      int vazio, int naoDigitos, int naoPermitido) {
  if (Vazio(valor) || valor == "0") return vazio;
  if (naoDigitos != 0 && !SoDigitos(valor)) return naoDigitos;
  if (std::string(permitidos).find(valor) == std::string::npos)
    return naoPermitido;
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
