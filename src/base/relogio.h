#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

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

// Eight characters ddmmaaaa to a date; nullopt when it is not one.
std::optional<Data> LeDataDDMMAAAA(std::string_view texto);

std::string FormataData(const Data& data);  // "dd/mm/aaaa"

// The date moved by a number of whole months (the day is kept, or becomes
// the last day of a shorter month) or days.
Data SomaMeses(const Data& data, int meses);
// The number of days of a month (1 to 12) of a year.
int DiasNoMes(int mes, int ano);
Data SomaDias(const Data& data, int dias);

}  // namespace quv
