#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/relogio.h"
#include "base/texto.h"

// Small pieces shared by the field rules: safe slices of fixed-width texts,
// the movement-type groups and date arithmetic in whole months.

namespace quv {

// Movement types that admit an employee, those that admit in the month of
// the declaration (without 35) and those that dismiss one.
inline constexpr std::string_view kTiposAdmissao = "10,20,25,35,70";
inline constexpr std::string_view kTiposAdmissaoMes = "10,20,25,70";
inline constexpr std::string_view kTiposDemissao = "31,32,40,43,45,50,60,80";

// Up to n bytes from the 0-based position; empty when the text is shorter.
std::string Trecho(std::string_view texto, std::size_t posicao, std::size_t n);

// The same bytes as a view into the text.
inline std::string_view Recorte(std::string_view texto, std::size_t posicao,
                                std::size_t n) {
  if (posicao >= texto.size()) return {};
  return texto.substr(posicao, n);
}

// True when the trimmed code is one of the items of a comma-separated list.
bool NaLista(std::string_view codigo, std::string_view lista);

// The groups above a movement type belongs to, as NaLista finds them.
struct GruposTipoMov {
  bool admissao = false;
  bool admissaoMes = false;
  bool demissao = false;
};
GruposTipoMov GruposDoTipo(std::string_view tipoMov);

// The rule of a field that must hold a number other than zero: blank or
// zero gives `vazio`; holding a separator gives `separador`, and any other
// character that is not a digit `naoNumerico`; a number gives 0. The first
// form takes the field's form already read.
inline int CodigoDaForma(FormaNumero forma, int vazio, int naoNumerico,
                         int separador) {
  switch (forma) {
    case FormaNumero::Vazio:
    case FormaNumero::Zero:
      return vazio;
    case FormaNumero::ComSeparador:
      return separador;
    case FormaNumero::NaoNumerico:
      return naoNumerico;
    case FormaNumero::Numero:
      break;
  }
  return 0;
}

inline int CriticaNumero(std::string_view valor, int vazio, int naoNumerico,
                         int separador) {
  return CodigoDaForma(FormaDe(valor), vazio, naoNumerico, separador);
}

// The same where a separator is one more character that is not a digit.
inline int CriticaNumero(std::string_view valor, int vazio, int naoNumerico) {
  return CriticaNumero(valor, vazio, naoNumerico, naoNumerico);
}

// The rule of a code from a short list: blank or the single text "0" gives
// `vazio`; a value that is not digits only gives `naoDigitos` (0: digits
// are not tested); a value that does not occur in the text `permitidos`
// gives `naoPermitido`. Callers pass a single character; inline, so that
// a constant list is looked up without a call.
inline int CriticaListaCurta(std::string_view valor,
                             std::string_view permitidos, int vazio,
                             int naoDigitos, int naoPermitido) {
  // A single character, as nearly always, is judged as a character.
  if (valor.size() == 1) {
    const char c = valor[0];
    if (EhBrancoOuControle(c) || c == '0') return vazio;
    if (naoDigitos != 0 && !EhDigito(c)) return naoDigitos;
    // A list of a few characters is read here rather than by a search call.
    for (char permitido : permitidos)
      if (permitido == c) return 0;
    return naoPermitido;
  }
  if (Vazio(valor)) return vazio;
  if (naoDigitos != 0 && !SoDigitos(valor)) return naoDigitos;
  if (permitidos.find(valor) == std::string_view::npos) return naoPermitido;
  return 0;
}

// The date moved by whole years (an age is measured in whole months).
// These three are inline: every movement's dates pass through them.
inline Data SomaAnos(const Data& data, int anos) {
  const int ano = data.ano + anos;
  if (data.mes < 1 || data.mes > 12 || ano < 0)
    return SomaMeses(data, anos * 12);
  // The same month of another year, on the same day or its last.
  return {std::min(data.dia, DiasNoMes(data.mes, ano)), data.mes, ano};
}

// True when the first date comes before the second in the calendar.
inline bool Anterior(const Data& primeira, const Data& segunda) {
  auto chave = [](const Data& d) {
    return (d.ano * 100 + d.mes) * 100 + d.dia;
  };
  return chave(primeira) < chave(segunda);
}

// The month of a date as yyyymm.
inline int MesAno(const Data& data) { return data.ano * 100 + data.mes; }

}  // namespace quv
