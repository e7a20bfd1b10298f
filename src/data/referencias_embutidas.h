#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The files of data/ref, compiled into the core already read: the rows of
// each table as Windows-1252 fields, so that a start parses no text. A
// program run at build time writes them from the same files and with the
// same CSV reader.

namespace quv {

// The data rows of one file of data/ref; every row has `colunas` fields,
// those missing in the file empty.
struct TabelaEmbutida {
  const char* arquivo;  // "tabcbo2000.csv"
  std::size_t colunas;
  std::size_t linhas;
  const char* texto;             // every field, one after another
  const std::uint32_t* inicios;  // linhas * colunas + 1 offsets into texto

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
