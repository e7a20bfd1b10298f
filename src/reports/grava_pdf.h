#pragma once

#include <functional>
#include <string>

#include "reports/documento.h"

// A whole report written as a PDF file, with no window system needed.

namespace quv {

// Writes the report as an A4 PDF with real text and the embedded report
// font. Answers false, writing nothing, when the report has no pages or
// the file cannot be written.
bool GravaPDF(const Relatorio& relatorio, const std::string& caminho);

// Writes the report as a PDF to a file the user named, through the
// program's output guard (never over its own files; a temporary file
// checked to end as a PDF, then renamed; the earlier file kept on
// failure). Answers "" when written, else the message (Windows-1252)
// saying why not.
std::string GravaPDFNoDestino(const Relatorio& relatorio,
                              const std::string& caminho);

// The same for a report `monta` lays out: each page is written as soon as
// it is laid out and then freed, so memory stays flat whatever the page
// count. A report without pages writes no file.
std::string GravaPDFNoDestino(const std::string& titulo,
                              const std::function<void(DestinoPaginas&)>& monta,
                              const std::string& caminho);

}  // namespace quv
