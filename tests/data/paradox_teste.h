#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "data/leitor_paradox.h"

// Paradox tables written through pxlib, as the older generation of the
// program left them, for the tests of the reader and of the import.

namespace quv::teste {

// A new empty folder of its own, removed with its contents at the end.
class PastaTeste {
 public:
  PastaTeste();
  ~PastaTeste();
  PastaTeste(const PastaTeste&) = delete;
  PastaTeste& operator=(const PastaTeste&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
};

// A value to write: Windows-1252 bytes for a text field, a number for a
// number or date-time field.
using ValorEscrito = std::variant<std::string, std::int32_t>;

// A field of a table to write.
struct CampoEscrito {
  std::string nome;
  CampoParadox campo;
};

// A row to write, by field name; a field left out is written as zero bytes.
using LinhaEscrita = std::map<std::string, ValorEscrito>;

// Writes the table through pxlib: each record opens with a 4-byte row
// number (1, 2, ...) followed by the fields. False when pxlib refuses.
bool EscreveTabelaParadox(const std::filesystem::path& arquivo,
                          const std::vector<CampoEscrito>& campos,
                          const std::vector<LinhaEscrita>& linhas);

// The fields of the five tables of the older generation; movements and
// corrections hold Cbo2000 from version 207 on.
std::vector<CampoEscrito> CamposQuvD00Anterior();
std::vector<CampoEscrito> CamposEstabelecimentoAnterior();
std::vector<CampoEscrito> CamposEstoqueAnterior();
std::vector<CampoEscrito> CamposMovimentoAnterior(bool comCbo2000);
std::vector<CampoEscrito> CamposAcertoAnterior(bool comCbo2000);

// Writes QUVD00.DB of `versao` and one row in each of the other four
// tables into `pasta`: an older installation to recover or restore.
bool EscreveBaseAnterior(const std::filesystem::path& pasta,
                         const std::string& versao);

}  // namespace quv::teste
