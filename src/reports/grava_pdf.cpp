#include "reports/grava_pdf.h"

#include <filesystem>

#include "params/gravacao_usuario.h"
#include "reports/escritor_pdf.h"
#include "reports/fluxo_paginas.h"

namespace quv {

bool GravaPDF(const Relatorio& relatorio, const std::string& caminho) {
  if (relatorio.paginas.empty()) return false;
  EscritorPdf escritor(caminho, relatorio.titulo);
  for (const Pagina& pagina : relatorio.paginas) escritor.Recebe(pagina);
  return escritor.Conclui();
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
        EscritorPdf escritor(provisorio.string(), titulo);
        return Monta({titulo, monta}, escritor) && escritor.Conclui();
      },
      PdfCompleto);
}

}  // namespace quv
