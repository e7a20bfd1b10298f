/*
 * Writes a report to PDF, either straight to a path or through GravaArquivoUsuario, which hands
 * the layout lambda a provisional path and takes PdfCompleto with it; the Relatorio overload
 * replays its pages with Reproduz, whose reference stays valid for the whole call.
 */
#include "reports/grava_pdf.h"

#include <filesystem>

#include "base/literal_cp1252.h"
#include "params/gravacao_usuario.h"
#include "reports/escritor_paginas_pdf.h"
#include "reports/fluxo_paginas.h"

namespace quv {

namespace {

constexpr const char* kSemEscritorPdf =
    "O gravador de PDF do QUV (quvpdf.so) não foi encontrado: o arquivo "
    "PDF não foi gravado.\rReinstale o QUV para gravar arquivos PDF."_cp;

}  // namespace

bool GravaPDF(const Relatorio& relatorio, const std::string& caminho) {
  // An empty report returns before any file is created.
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
  // Without a writer the message is returned and no path is touched.
  if (!EscritorPdfDisponivel()) return kSemEscritorPdf;
  return GravaArquivoUsuario(
      caminho,
      [&](const std::filesystem::path& provisorio) {
        const auto escritor = CriaEscritorPdf(provisorio.string(), titulo);
        // Conclui runs only after creation and an uninterrupted layout both succeed; otherwise the
        // lambda answers false.
        return escritor && Monta({titulo, monta}, *escritor) &&
               escritor->Conclui();
      },
      PdfCompleto);
}

}  // namespace quv
