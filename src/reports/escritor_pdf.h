#pragma once

#include <map>
#include <memory>
#include <string>

#include "reports/documento.h"

namespace PoDoFo {
class PdfStreamedDocument;
class PdfImage;
class PdfPage;
}  // namespace PoDoFo

// Writes report pages into an A4 PDF file as they come, with PoDoFo: each
// page goes to the file and is freed before the next, so memory does not
// grow with the report. Texts are real text in the embedded report font,
// one text operator each; lines, frames and pictures are drawn as the
// preview draws them.

namespace quv {

class FontesPdf;

// The pictures image items may name: PNG bytes by name.
using ImagensPdf = std::map<std::string, std::string>;

class EscritorPdf : public DestinoPaginas {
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
  bool Aberto() const;

  // Writes the page at the end of the file and frees it. After a failure
  // the following pages are ignored and Conclui answers false.
  void Recebe(Pagina pagina) override;

  // Finishes the file. False, removing the file, when it could not be
  // created, any write failed or no page came.
  bool Conclui();

 private:
  std::unique_ptr<PoDoFo::PdfPage> NovaFolha();
  void PreparaRecursos(const Pagina& pagina);
  std::unique_ptr<PoDoFo::PdfImage> CarregaImagem(const std::string& nome);
  void Descarta();

  std::string caminho_;
  ImagensPdf fontesImagens_;
  std::unique_ptr<PoDoFo::PdfStreamedDocument> documento_;
  std::unique_ptr<FontesPdf> fontes_;
  // Each picture embedded once, on its first use; null when unreadable.
  std::map<std::string, std::unique_ptr<PoDoFo::PdfImage>> imagens_;
  int paginas_ = 0;
  bool falhou_ = false;
};

}  // namespace quv
