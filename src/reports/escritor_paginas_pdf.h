#pragma once

#include <memory>
#include <string>

#include "reports/documento.h"

// A PDF file written page by page, seen without PoDoFo: a program that
// writes few PDF files can load the writer, and PoDoFo with it, only when
// it writes one.

namespace quv {

class EscritorPaginasPdf : public DestinoPaginas {
 public:
  // Whether the file could be created.
  virtual bool Aberto() const = 0;

  // Finishes the file. False, removing the file, when it could not be
  // created, any write failed or no page came.
  virtual bool Conclui() = 0;
};

// A writer of an A4 PDF at `caminho` titled `titulo` (Windows-1252); null
// when the program cannot load its PDF writer. Each program links one
// definition: the core's builds the writer it carries (EscritorPdf);
// quvcli's loads the writer's module at its first PDF.
std::unique_ptr<EscritorPaginasPdf> CriaEscritorPdf(const std::string& caminho,
                                                    const std::string& titulo);

// Whether the program can write PDF files: false only when quvcli cannot
// load its writer's module (an installation missing a file).
bool EscritorPdfDisponivel();

}  // namespace quv
