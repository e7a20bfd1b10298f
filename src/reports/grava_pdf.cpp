#include "reports/grava_pdf.h"

#include <filesystem>

#include "params/gravacao_usuario.h"
#include "reports/escritor_paginas_pdf.h"
#include "reports/fluxo_paginas.h"

namespace quv {

bool GravaPDF(const Relatorio& relatorio, const std::string& caminho) {
  if (relatorio.paginas.empty()) return false;
  const auto escritor = CriaEscritorPdf(caminho, relatorio.titulo);
  if (!escritor) return false;
  for (const Pagina& pagina : relatorio.paginas) escritor->Recebe(pagina);
  return escritor->Conclui();
}

std::string GravaPDFNoDestino(const Relatorio& relatorio,
                              const std::string& caminho) {
  return GravaPDFNoDestino(relatorio.titulo, Reproduz(relatorio).monta,
                           caminho);
}

std::string GravaPDFNoDestino(const std::string& titulo,
                              const std::function<void(DestinoPaginas&)>& monta,
                              const std::string& caminho) {
  return GravaArquivoUsuario(
      caminho,
      [&](const std::filesystem::path& provisorio) {
        const auto escritor = CriaEscritorPdf(provisorio.string(), titulo);
        return escritor && Monta({titulo, monta}, *escritor) &&
               escritor->Conclui();
      },
      PdfCompleto);
}

}  // namespace quv
