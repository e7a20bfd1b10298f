/*
 * Tells whether this build must hand a PDF command to quvcli-pdf, and hands it over by exec'ing
 * the twin beside the path that /proc/self/exe names.
 */
#include "cli/gemeo_pdf.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace quv::cli {

namespace {

#ifdef QUV_PDF
constexpr bool kEscritorPdf = true;
#else
constexpr bool kEscritorPdf = false;
#endif

constexpr const char* kOpcoesPdf[] = {
    "pdf", "lista", "recibo", "relatorio-erros", "relatorio-ocorrencias"};

}  // namespace

bool PedePdfSemEscritor(const Argumentos& argumentos) {
  if (kEscritorPdf) return false;
  for (const char* opcao : kOpcoesPdf)
    if (argumentos.Tem(opcao)) return true;
  return false;
}

void PassaAoQuvcliPdf(char** argv) {
  std::error_code erro;
  const std::filesystem::path programa =
      std::filesystem::read_symlink("/proc/self/exe", erro);
  // Without the program's path the function returns and the caller refuses the PDF.
  if (erro) return;
  const std::string gemeo = (programa.parent_path() / kQuvcliPdf).string();
  execv(gemeo.c_str(), argv);
}

}  // namespace quv::cli
