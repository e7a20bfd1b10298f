/*
 * Gives the pages of a PDF document one shared resource dictionary and lists each font and picture
 * there the first time it is used. Font faces come from FontesPdf. Pictures are loaded from PNG
 * bytes kept by name and cached, with a failed load kept as null. Lista adds each object's
 * reference under its identifier, inside a sub-dictionary for its kind.
 */
#include "reports/recursos_pdf.h"

#include <podofo/podofo.h>

namespace quv {

RecursosPdf::RecursosPdf(PoDoFo::PdfDocument& documento, ImagensPdf imagens)
    : documento_(documento),
      dicionario_(*documento.GetObjects()->CreateObject()),
      fontes_(documento),
      png_(std::move(imagens)) {}

RecursosPdf::~RecursosPdf() = default;

const FacePdf& RecursosPdf::Face(const Fonte& fonte) {
  const FacePdf& face = fontes_.Face(fonte);
  // Repeated calls for the same face skip the set lookup through `ultima_`. The set ensures each
  // face is listed only once.
  if (&face != ultima_ && listadas_.insert(&face).second) {
    Lista("Font", *face.Fonte().GetObject(),
          face.Fonte().GetIdentifier().GetName());
  }
  ultima_ = &face;
  return face;
}

const PoDoFo::PdfImage* RecursosPdf::Imagem(const std::string& nome) {
  const auto achada = imagens_.find(nome);
  if (achada != imagens_.end()) return achada->second.get();
  // The slot is created before loading, so a name whose bytes fail to load keeps a null entry and
  // is never loaded again.
  std::unique_ptr<PoDoFo::PdfImage>& imagem = imagens_[nome];
  imagem = CarregaImagem(nome);
  if (imagem) {
    Lista("XObject", *imagem->GetObject(), imagem->GetIdentifier().GetName());
  }
  return imagem.get();
}

std::unique_ptr<PoDoFo::PdfImage> RecursosPdf::CarregaImagem(
    const std::string& nome) {
  const auto png = png_.find(nome);
  if (png == png_.end()) return nullptr;
  auto imagem = std::make_unique<PoDoFo::PdfImage>(&documento_);
  try {
    imagem->LoadFromData(
        reinterpret_cast<const unsigned char*>(png->second.data()),
        static_cast<PoDoFo::pdf_long>(png->second.size()));
  } catch (const PoDoFo::PdfError&) {
    return nullptr;
  }
  return imagem;
}

// Adds the object under `nome` to the kind `tipo` of the dictionary.
void RecursosPdf::Lista(const char* tipo, const PoDoFo::PdfObject& objeto,
                        const std::string& nome) {
  PoDoFo::PdfDictionary& recursos = dicionario_.GetDictionary();
  // The sub-dictionary for a kind is created on its first entry, for example "Font" on the first
  // face.
  if (!recursos.HasKey(tipo)) recursos.AddKey(tipo, PoDoFo::PdfDictionary());
  recursos.GetKey(tipo)->GetDictionary().AddKey(nome, objeto.Reference());
}

}  // namespace quv
