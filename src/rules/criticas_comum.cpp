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

int CriticaListaCurta(std::string_view valor, std::string_view permitidos,
                      int vazio, int naoDigitos, int naoPermitido) {
  // A single character, as nearly always, is judged as a character.
  if (valor.size() == 1) {
    const char c = valor[0];
    if (EhBrancoOuControle(c) || c == '0') return vazio;
    if (naoDigitos != 0 && !EhDigito(c)) return naoDigitos;
    return permitidos.find(c) == std::string_view::npos ? naoPermitido : 0;
  }
  if (Vazio(valor)) return vazio;
  if (naoDigitos != 0 && !SoDigitos(valor)) return naoDigitos;
  if (permitidos.find(valor) == std::string_view::npos) return naoPermitido;
  return 0;
}

Data SomaAnos(const Data& data, int anos) {
  const int ano = data.ano + anos;
  if (data.mes < 1 || data.mes > 12 || ano < 0)
    return SomaMeses(data, anos * 12);
  // The same month of another year, on the same day or its last.
  return {std::min(data.dia, DiasNoMes(data.mes, ano)), data.mes, ano};
}

bool Anterior(const Data& primeira, const Data& segunda) {
  auto chave = [](const Data& d) {
    return (d.ano * 100 + d.mes) * 100 + d.dia;
  };
  return chave(primeira) < chave(segunda);
}

int MesAno(const Data& data) { return data.ano * 100 + data.mes; }

}  // namespace quv
