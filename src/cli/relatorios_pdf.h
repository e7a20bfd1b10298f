#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "cli/comandos.h"
#include "cli/saida_analise.h"
#include "declaration/analise/dados_dialogos.h"
#include "reports/documento.h"
#include "reports/fluxo_paginas.h"
#include "reports/relatorio_cabecalho.h"

// The reports quvcli writes as PDF files: the analyser's receipt, error
// list and occurrence list, the code lists and the movement reports.

namespace quv::cli {

// Checks the PDF options `nomes` present in the arguments before the
// command runs: each must name a file whose folder exists. On refusal writes
// the reason to standard error and answers the exit status; nullopt when all
// can be tried.
std::optional<int> RecusaOpcoesPdf(const Argumentos& argumentos,
                                   std::initializer_list<const char*> nomes);

// Writes the report to the file through the program's output guard (never
// over its own files; a temporary file checked and renamed, the earlier
// file kept on failure); on failure writes the reason to standard error and
// answers false.
bool GravaRelatorioPdf(const Relatorio& relatorio, const std::string& caminho);

// The same for a report not laid out yet: each page is written as soon as
// it is laid out, so the pages are never all held at once.
bool GravaRelatorioPdf(const RelatorioAMontar& relatorio,
                       const std::string& caminho);

// Writes the reports the options of "analisar" ask for once the analysis
// ended: the receipt when the file was saved, the error list when there are
// errors, the occurrence list when there are occurrences, the last two with
// the declarant `cabecalho`. A report without content is not written and a
// one-line note says why on standard error. False when a report that could
// be written was not.
bool GravaRelatoriosAnalise(const Argumentos& argumentos,
                            const RelatorioAnalise& relatorio,
                            const CabecalhoErros& cabecalho,
                            const Emissao& emissao);

}  // namespace quv::cli
