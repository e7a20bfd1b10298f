#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A spreadsheet's CSV file as a table of Windows-1252 texts: the separator
// (";" or ","), the encoding (UTF-8 with or without its mark, else
// Windows-1252) and the header line are found from the bytes; fields follow
// the usual quoting, where a quoted field may hold separators, line breaks
// and doubled quotes.

namespace quv {

enum class CodificacaoCSV { Utf8, Utf8ComMarca, Cp1252 };

// One data row and the line of the file where it starts (the header is on
// line 1 when the file starts with it).
struct LinhaCSV {
  std::size_t numero = 0;
  std::vector<std::string> celulas;
};

struct TabelaCSV {
  char separador = ';';
  CodificacaoCSV codificacao = CodificacaoCSV::Utf8;
  std::vector<std::string> cabecalho;
  std::vector<LinhaCSV> linhas;  // blank lines left out
};

// Reads `bytes` into `tabela`, the first non-blank line as the header.
// Answers "" when read, else why the bytes are not a CSV table
// (Windows-1252): binary bytes, no separator in the header, a quote left
// open, or more than `maximoLinhas` data rows.
std::string LeTabelaCSV(std::string_view bytes, std::size_t maximoLinhas,
                        TabelaCSV& tabela);

// One CSV line of the cells, each quoted when it holds the separator, a
// quote or a line break; no line ending.
std::string LinhaEmCSV(const std::vector<std::string>& celulas, char separador);

}  // namespace quv
