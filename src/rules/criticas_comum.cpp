#include "rules/criticas_comum.h"

#include <string_view>

#include "rules/texto.h"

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

long long SalarioEmCentavos(const std::string& salarioMinimo) {
  std::string texto = Apara(salarioMinimo);
  std::string inteiros = texto;
  std::string decimais;
  if (std::size_t virgula = texto.find(','); virgula != std::string::npos) {
    inteiros = texto.substr(0, virgula);
    decimais = texto.substr(virgula + 1);
  }
  if ((inteiros.empty() && decimais.empty()) || !SoDigitos(inteiros) ||
      !SoDigitos(decimais) || inteiros.size() > 12)
    return 0;
  decimais = (decimais + "00").substr(0, 2);
  long long reais = inteiros.empty() ? 0 : NumeroOuMenosUm(inteiros);
  return reais * 100 + NumeroOuMenosUm(decimais);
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
