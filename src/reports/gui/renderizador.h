#pragma once

#include <functional>
#include <string>

#include "reports/documento.h"
#include "reports/grava_pdf.h"

class QPainter;
class QPrinter;

// Drawing of the core's report documents with Qt: on any painter and on a
// printer; PDF files are the core's (reports/grava_pdf.h). Millimetres of the
// page model become device units of the painter's device, whose origin must be
// the paper's corner.

namespace quv {

// Draws one page on the painter; its device's resolution gives the scale.
// Texts never leave their box: they are clipped to it and, when wider than
// it, cut with "…".
void DesenhaPagina(QPainter& pintor, const Pagina& pagina);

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

}  // namespace quv
