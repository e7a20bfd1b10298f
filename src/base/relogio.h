#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/digitos_palavra.h"

// The one clock of the program. QUV_HOJE=dd/mm/aaaa sets today's date for
// tests and demonstrations; tests may also fix it with DefineHoje.

namespace quv {

struct Data {
  int dia = 0;
  int mes = 0;
  int ano = 0;

  // Calendar order: year, then month, then day.
  auto operator<=>(const Data& outra) const {
    if (auto c = ano <=> outra.ano; std::is_neq(c)) return c;
    if (auto c = mes <=> outra.mes; std::is_neq(c)) return c;
    return dia <=> outra.dia;
  }
  bool operator==(const Data&) const = default;
};

Data Hoje();

// Fixes today's date for this process; nullopt returns to the clock.
void DefineHoje(std::optional<Data> data);

// "dd/mm/aaaa" to a date; nullopt when it is not one.
std::optional<Data> LeDataBarras(std::string_view texto);

// The number of days of a month (1 to 12) of a year.
inline int DiasNoMes(int mes, int ano) {
  constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return kDias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
}

// Eight characters ddmmaaaa to a date; nullopt when it is not one. Inline:
// every movement reads its dates with it, and a date returned from a call
// passes through memory.
inline std::optional<Data> LeDataDDMMAAAA(std::string_view texto) {
  if (texto.size() < 8) return std::nullopt;
  std::uint64_t pares = PalavraDe(texto.data());
  if (!OitoDigitos(pares)) return std::nullopt;
  // The eight digits as one little-endian word: each pair of bytes becomes
  // the number it writes, in the low byte of its 16-bit lane.
  pares -= 0x30 * kUns;
  pares = (pares * 10 + (pares >> 8)) & 0x00FF00FF00FF00FFULL;
  const auto par = [pares](int lane) {
    return static_cast<int>((pares >> (16 * lane)) & 0xFF);
  };
  Data data{par(0), par(1), par(2) * 100 + par(3)};
  if (data.ano < 1 || data.mes < 1 || data.mes > 12 || data.dia < 1 ||
      data.dia > DiasNoMes(data.mes, data.ano))
    return std::nullopt;
  return data;
}

std::string FormataData(const Data& data);  // "dd/mm/aaaa"

// The date moved by a number of whole months (the day is kept, or becomes
// the last day of a shorter month) or days.
Data SomaMeses(const Data& data, int meses);
Data SomaDias(const Data& data, int dias);

}  // namespace quv
