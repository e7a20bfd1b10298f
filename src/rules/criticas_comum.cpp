#include "rules/criticas_comum.h"

#include <string_view>

#include "rules/texto.h"

namespace quv {

std::string Trecho(std::string_view texto, std::size_t posicao, std::size_t n) {
  return std::string(Recorte(texto, posicao, n));
}

bool NaLista(std::string_view codigo, std::string_view lista) {
  std::string_view item = Aparado(codigo);
  if (item.empty()) return false;
  std::size_t inicio = 0;
  while (inicio < lista.size()) {
    std::size_t fim = inicio;
    while (fim < lista.size() && lista[fim] != ',') ++fim;
    if (lista[inicio] == item[0] && lista.substr(inicio, fim - inicio) == item)
      return true;
    inicio = fim + 1;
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

long long SalarioEmCentavos(std::string_view salarioMinimo) {
  std::string_view texto = Aparado(salarioMinimo);
  std::string_view inteiros = texto;
  std::string_view decimais;
  if (std::size_t virgula = texto.find(','); virgula != std::string::npos) {
    inteiros = texto.substr(0, virgula);
    decimais = texto.substr(virgula + 1);
  }
  if ((inteiros.empty() && decimais.empty()) || !SoDigitos(inteiros) ||
      !SoDigitos(decimais) || inteiros.size() > 12)
    return 0;
  long long reais = inteiros.empty() ? 0 : NumeroOuMenosUm(inteiros);
  // Centavos from the first two decimals, a missing one counting as zero.
  long long centavos = 0;
  for (std::size_t i = 0; i < 2; ++i)
    centavos = centavos * 10 + (i < decimais.size() ? decimais[i] - '0' : 0);
  return reais * 100 + centavos;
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
