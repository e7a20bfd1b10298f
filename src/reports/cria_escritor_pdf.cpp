/*
 * These are the core's definitions: it builds the PDF writer it carries, so writing PDFs is always
 * possible.
 */
#include "reports/escritor_pdf.h"

namespace quv {

std::unique_ptr<EscritorPaginasPdf> CriaEscritorPdf(const std::string& caminho,
                                                    const std::string& titulo) {
  return std::make_unique<EscritorPdf>(caminho, titulo);
}

bool EscritorPdfDisponivel() { return true; }

}  // namespace quv
