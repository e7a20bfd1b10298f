#pragma once

#include <string>
#include <vector>

// The floor the streamed report is measured against: the same rows loaded
// into SQLite with one prepared statement in one transaction, and the same
// page texts written by a minimal PDF writer (one base font, no
// embedding, no measuring).

namespace quv::bench {

// A text of a page at its place, in millimetres from the top-left corner.
struct TextoNaPagina {
  double x = 0;
  double y = 0;
  std::string texto;
};

using TextosDePagina = std::vector<TextoNaPagina>;

// Inserts every line, with its record type, into a new table of a new
// database file at `banco`. Answers the rows inserted; -1 on failure.
long CargaCrua(const std::string& banco,
               const std::vector<std::string>& linhas);

// Writes the pages' texts as a PDF with one content stream per page.
// Answers false when the file cannot be written.
bool PdfCru(const std::string& caminho,
            const std::vector<TextosDePagina>& paginas);

}  // namespace quv::bench
