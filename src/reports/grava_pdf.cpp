#include "reports/grava_pdf.h"

#include <filesystem>

#include "params/gravacao_usuario.h"
#include "reports/escritor_pdf.h"

namespace quv {

bool GravaPDF(const Relatorio& relatorio, const std::string& caminho) {
  if (relatorio.paginas.empty()) return false;
  EscritorPdf escritor(caminho, relatorio.titulo);
  for (const Pagina& pagina : relatorio.paginas) escritor.Recebe(pagina);
  return escritor.Conclui();
}

std::string GravaPDFNoDestino(const Relatorio& relatorio,
                              const std::string& caminho) {
  return GravaArquivoUsuario(
      caminho,
      [&relatorio](const std::filesystem::path& provisorio) {
        return GravaPDF(relatorio, provisorio.string());
      },
      PdfCompleto);
}

}  // namespace quv
