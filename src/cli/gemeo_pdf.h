#pragma once

#include "cli/comandos.h"

// quvcli is built without Qt, so that a command starts at the cost of the
// database alone; the reports written as PDF need Qt, and a build of the
// same commands with the PDF writer, "quvcli-pdf" beside quvcli, takes over
// a command that asks for a PDF file.

namespace quv::cli {

// Name of the build with the PDF writer, in quvcli's folder.
inline constexpr const char* kQuvcliPdf = "quvcli-pdf";

// Whether the arguments ask for a PDF file (--pdf, --lista, --recibo,
// --relatorio-erros, --relatorio-ocorrencias) that this build cannot
// write.
bool PedePdfSemEscritor(const Argumentos& argumentos);

// Replaces this process by quvcli-pdf with the same arguments; returns only
// when it cannot be run, and the command then refuses the PDF as a build
// without it does.
void PassaAoQuvcliPdf(char** argv);

}  // namespace quv::cli
