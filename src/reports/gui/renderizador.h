#pragma once

#include <functional>
#include <string>

#include "reports/documento.h"

class QPainter;
class QPrinter;

// Drawing of the core's report documents with Qt: on any painter, on a
// printer and into a PDF file. Millimetres of the page model become device
// units of the painter's device, whose origin must be the paper's corner.

namespace quv {

// Draws one page on the painter; its device's resolution gives the scale.
// Texts never leave their box: they are clipped to it and, when wider than
// it, cut with "…".
void DesenhaPagina(QPainter& pintor, const Pagina& pagina);

// Writes the report as an A4 PDF with real text and embedded fonts. Answers
// false, writing nothing, when the report has no pages or the file cannot
// be written. Needs a QGuiApplication.
bool GravaPDF(const Relatorio& relatorio, const std::string& caminho);

// Prints the report on A4 portrait on the printer, honouring the page range
// chosen in its print dialog. Answers false when the report has no pages or
// printing cannot start.
bool Imprime(const Relatorio& relatorio, QPrinter& impressora);

// Lays the report out with `monta` and prints each page on the printer as
// soon as it is laid out, honouring the page range chosen in its print
// dialog and stopping the layout after the range's last page. Answers false
// when no page was printed or printing cannot start.
bool Imprime(const std::string& titulo,
             const std::function<void(DestinoPaginas&)>& monta,
             QPrinter& impressora);

// GravaPDF for programs without windows: creates a QGuiApplication on the
// offscreen platform for the call when none exists, with Qt's notes kept
// off standard error (its errors told in Portuguese). Answers false also
// when another kind of application object is already running.
bool GravaPDFSemJanela(const Relatorio& relatorio, const std::string& caminho);

// Writes the report as a PDF to a file the user named, in the windows or
// without them, through the program's output guard (never over its own
// files; a temporary file checked to end as a PDF, then renamed; the
// earlier file kept on failure). Answers "" when written, else the message
// (Windows-1252) saying why not.
std::string GravaPDFNoDestino(const Relatorio& relatorio,
                              const std::string& caminho);

// The same for a report `monta` lays out: each page is written as soon as
// it is laid out and then freed. A report without pages writes no file.
std::string GravaPDFNoDestino(const std::string& titulo,
                              const std::function<void(DestinoPaginas&)>& monta,
                              const std::string& caminho);

}  // namespace quv
