/*
 * Splits semicolon-separated text into rows of fields: LeCampo reads one field, quoted or not, and
 * LeCSV gathers fields into lines, drops the first line as header and skips blank ones.
 */
#include "data/csv.h"

namespace quv {

namespace {

// Reads one field starting at i; leaves i on the separator or line end.
std::string LeCampo(std::string_view texto, std::size_t& i) {
  std::string campo;
  if (i < texto.size() && texto[i] == '"') {
    // Inside quotes, semicolons and line breaks are kept and a doubled quote gives one quote; text
    // after the closing quote is appended as is, so "a""b"c reads as a"bc.
    for (++i; i < texto.size(); ++i) {
      if (texto[i] == '"') {
        if (i + 1 < texto.size() && texto[i + 1] == '"') {
          campo += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      } else {
        campo += texto[i];
      }
    }
  }
  while (i < texto.size() && texto[i] != ';' && texto[i] != '\n' &&
         texto[i] != '\r')
    campo += texto[i++];
  return campo;
}

}  // namespace

std::vector<std::vector<std::string>> LeCSV(std::string_view texto) {
  std::vector<std::vector<std::string>> linhas;
  std::size_t i = 0;
  bool cabecalho = true;
  while (i < texto.size()) {
    std::vector<std::string> linha;
    while (true) {
      linha.push_back(LeCampo(texto, i));
      if (i < texto.size() && texto[i] == ';') {
        ++i;
        continue;
      }
      break;
    }
    while (i < texto.size() && (texto[i] == '\r' || texto[i] == '\n')) ++i;
    bool vazia = linha.size() == 1 && linha[0].empty();
    if (!cabecalho && !vazia) linhas.push_back(std::move(linha));
    cabecalho = false;
  }
  return linhas;
}

}  // namespace quv
