#include "reports/escritor_pdf.h"

// The entry of the PDF writer's module (quvpdf.so), which quvcli loads when
// it writes its first PDF; the caller owns the writer.
extern "C" __attribute__((visibility("default"))) quv::EscritorPaginasPdf*
quv_cria_escritor_pdf(const std::string& caminho, const std::string& titulo) {
  return new quv::EscritorPdf(caminho, titulo);
}
