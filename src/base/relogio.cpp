#include "base/relogio.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/digitos_palavra.h"

namespace quv {

namespace {

std::optional<Data>& HojeFixo() {
  static std::optional<Data> fixo;
  return fixo;
}

}  // namespace

int DiasNoMes(int mes, int ano) {
  static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
  return kDias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
}

Data Hoje() {
  if (HojeFixo()) return *HojeFixo();
  if (const char* env = std::getenv("QUV_HOJE")) {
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

std::optional<Data> LeDataDDMMAAAA(std::string_view texto) {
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

std::string FormataData(const Data& data) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", data.dia, data.mes,
                data.ano);
  return buffer;
}

Data SomaMeses(const Data& data, int meses) {
  int total = data.ano * 12 + (data.mes - 1) + meses;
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
