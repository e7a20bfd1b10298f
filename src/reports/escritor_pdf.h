#pragma once

#include <memory>
#include <string>

#include "reports/compactador.h"
#include "reports/conteudo_pdf.h"
#include "reports/documento.h"
#include "reports/escritor_paginas_pdf.h"
#include "reports/fluxos_reservados.h"
#include "reports/recursos_pdf.h"

namespace PoDoFo {
class PdfStreamedDocument;
class PdfObject;
}  // namespace PoDoFo

// Writes report pages into an A4 PDF file as they come, with PoDoFo: each
// page's content goes to the file before the next page is drawn, so memory
// does not grow with the report beyond a small dictionary per page. Texts
// are real text in the embedded report font, one text operator each;
// lines, frames and pictures are drawn as the preview draws them.

namespace quv {

class EscritorPdf : public EscritorPaginasPdf {
 public:
  // Creates the file at `caminho`; `titulo` (Windows-1252) becomes the
  // document's title. Image items naming none of `imagens`, or a picture
  // that cannot be read, draw nothing, as in the preview.
  EscritorPdf(const std::string& caminho, const std::string& titulo,
              ImagensPdf imagens = {});
  // A writer destroyed before Conclui leaves no file behind.
  ~EscritorPdf() override;
  EscritorPdf(const EscritorPdf&) = delete;
  EscritorPdf& operator=(const EscritorPdf&) = delete;

  // Whether the file could be created.
  bool Aberto() const override;

  // Writes the page at the end of the file. After a failure the following
  // pages are ignored and Conclui answers false.
  void Recebe(Pagina pagina) override;

  // Finishes the file. False, removing the file, when it could not be
  // created, any write failed or no page came.
  bool Conclui() override;

 private:
  void PreparaArvore(const std::string& titulo);
  void GravaFolha();
  void Descarta();

  std::string caminho_;
  std::unique_ptr<PoDoFo::PdfStreamedDocument> documento_;
  std::unique_ptr<RecursosPdf> recursos_;
  PoDoFo::PdfObject* arvore_ = nullptr;  // the root of the page tree
  std::unique_ptr<FluxosReservados> fluxos_;
  ConteudoPdf conteudo_;  // of the page being drawn
  Compactador compactador_;
  int paginas_ = 0;
  bool falhou_ = false;
};

}  // namespace quv
