#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The files of data/ref, compiled into the core already read: the rows of
// each table as Windows-1252 fields and their index by code, so that a
// start parses no text and hashes no code. A
// program run at build time writes them from the same files and with the
// same CSV reader. Nothing here holds a pointer per row: the program's
// start relocates none.

namespace quv {

// The index of a table by its first column, the code, in the form
// TabelaFixa reads: `linhas` gives the table's rows once per code (a code
// repeated keeps its first place and takes its last row) and the slots of
// `casas` and `curtas` hold 1 + a position in `linhas`. Empty for a table
// without rows.
struct IndiceEmbutido {
  std::span<const std::uint32_t> linhas;
  std::span<const std::uint32_t> casas;
  const std::uint16_t* curtas = nullptr;  // null when no code is short
};

// The data rows of one file of data/ref; every row has `colunas` fields,
// those missing in the file empty.
struct TabelaEmbutida {
  const char* arquivo;  // "tabcbo2000.csv"
  std::size_t colunas;
  std::size_t linhas;
  const char* texto;             // every field, one after another
  const std::uint32_t* inicios;  // linhas * colunas + 1 offsets into texto
  IndiceEmbutido indice;

  // A field of the table; empty past the last column.
  std::string_view Campo(std::size_t linha, std::size_t coluna) const {
    if (coluna >= colunas) return {};
    const std::size_t campo = linha * colunas + coluna;
    return {texto + inicios[campo], inicios[campo + 1] - inicios[campo]};
  }
};

// Every table of data/ref, in the order of their file names.
std::span<const TabelaEmbutida> TabelasEmbutidas();

// The CEP bitmaps of the ranges of tabcep_faixas.csv, made at build time
// in the form MapasCEP::Prontos takes.
struct MapasCEPProntos {
  const std::uint32_t* indices;
  std::string_view bytes;
  std::uint32_t cheio;
};
MapasCEPProntos MapasCEPDasFaixas();

// The version of the shipped reference data (data/ref/VERSAO).
int VersaoTabelasEmbutidas();

}  // namespace quv
