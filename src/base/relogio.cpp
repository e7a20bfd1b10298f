/*
 * Supplies today's date and moves dates across the calendar. Hoje answers, in order, a date fixed
 * by DefineHoje, a valid dd/mm/aaaa in QUV_HOJE, and only then the system clock. LeDataBarras
 * reorders its text into the eight digits LeDataDDMMAAAA reads. SomaDias goes through
 * std::chrono's day count, so month and year carries come from the library.
 */
#include "base/relogio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace quv {

namespace {

// A function-local static, built on the first call; a date set by DefineHoje stays for the rest of
// the process.
std::optional<Data>& HojeFixo() {
  static std::optional<Data> fixo;
  return fixo;
}

}  // namespace

Data Hoje() {
  if (HojeFixo()) return *HojeFixo();
  if (const char* env = std::getenv("QUV_HOJE")) {
    // A QUV_HOJE that is not a valid date is ignored and the clock answers.
    if (auto data = LeDataBarras(env)) return *data;
  }
  auto agora = std::chrono::system_clock::now();
  std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(agora)};
  return {static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(ymd.year())};
}

void DefineHoje(std::optional<Data> data) { HojeFixo() = data; }

std::optional<Data> LeDataBarras(std::string_view texto) {
  if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/')
    return std::nullopt;
  char ddmmaaaa[8];
  texto.copy(ddmmaaaa, 2);
  texto.copy(ddmmaaaa + 2, 2, 3);
  texto.copy(ddmmaaaa + 4, 4, 6);
  return LeDataDDMMAAAA({ddmmaaaa, sizeof ddmmaaaa});
}

std::string FormataData(const Data& data) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", data.dia, data.mes,
                data.ano);
  return buffer;
}

Data SomaMeses(const Data& data, int meses) {
  int total = data.ano * 12 + (data.mes - 1) + meses;
  // Months are counted from year zero, then split back: 31/01/2024 plus 1 gives total 24289, month
  // 24289 % 12 + 1 = 2, year 2024, and day min(31, 29) = 29.
  Data saida{0, total % 12 + 1, total / 12};
  saida.dia = std::min(data.dia, DiasNoMes(saida.mes, saida.ano));
  return saida;
}

Data SomaDias(const Data& data, int dias) {
  using namespace std::chrono;
  sys_days base =
      year_month_day{year{data.ano}, month{static_cast<unsigned>(data.mes)},
                     day{static_cast<unsigned>(data.dia)}};
  year_month_day ymd{base + days{dias}};
  return {static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(ymd.year())};
}

}  // namespace quv
