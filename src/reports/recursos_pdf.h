#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "reports/fontes_pdf.h"

namespace PoDoFo {
class PdfDocument;
class PdfImage;
class PdfObject;
}  // namespace PoDoFo

// The fonts and pictures of a PDF document's pages, in one resource
// dictionary that every page shares: each is embedded once, on its first
// use, and listed there under the name the page's operators draw it with.

namespace quv {

// The pictures image items may name: PNG bytes by name.
using ImagensPdf = std::map<std::string, std::string>;

class RecursosPdf {
 public:
  // Creates the dictionary in `documento`, which must outlive this.
  RecursosPdf(PoDoFo::PdfDocument& documento, ImagensPdf imagens);
  ~RecursosPdf();
  RecursosPdf(const RecursosPdf&) = delete;
  RecursosPdf& operator=(const RecursosPdf&) = delete;

  // The shared dictionary, for the pages to name.
  PoDoFo::PdfObject& Dicionario() const { return dicionario_; }

  // The face that draws `fonte`. Throws PoDoFo::PdfError when the font
  // cannot be loaded.
  const FacePdf& Face(const Fonte& fonte);

  // The picture named `nome`; null when none has that name or its bytes
  // are not a picture.
  const PoDoFo::PdfImage* Imagem(const std::string& nome);

 private:
  std::unique_ptr<PoDoFo::PdfImage> CarregaImagem(const std::string& nome);
  void Lista(const char* tipo, const PoDoFo::PdfObject& objeto,
             const std::string& nome);

  PoDoFo::PdfDocument& documento_;
  PoDoFo::PdfObject& dicionario_;  // owned by the document
  FontesPdf fontes_;
  ImagensPdf png_;
  // Each picture loaded on its first use; null when unreadable.
  std::map<std::string, std::unique_ptr<PoDoFo::PdfImage>> imagens_;
  std::set<const FacePdf*> listadas_;
  const FacePdf* ultima_ = nullptr;  // of the last call to Face
};

}  // namespace quv
