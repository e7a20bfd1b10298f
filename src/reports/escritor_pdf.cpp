#include "reports/escritor_pdf.h"

#include <podofo/podofo.h>

#include <filesystem>

#include "base/cp1252.h"
#include "reports/desenhista_pdf.h"

namespace quv {

namespace {

constexpr double kPontosPorMm = 72.0 / 25.4;

}  // namespace

EscritorPdf::EscritorPdf(const std::string& caminho, const std::string& titulo,
                         ImagensPdf imagens)
    : caminho_(caminho) {
  PoDoFo::PdfError::EnableLogging(false);
  try {
    documento_ = std::make_unique<PoDoFo::PdfStreamedDocument>(caminho.c_str());
    recursos_ = std::make_unique<RecursosPdf>(*documento_, std::move(imagens));
    fluxos_ = std::make_unique<FluxosReservados>(*documento_->GetObjects());
    PreparaArvore(titulo);
  } catch (const PoDoFo::PdfError&) {
    // A file that could not be created is not removed: it may be another's.
    if (documento_) Descarta();
  }
}

EscritorPdf::~EscritorPdf() {
  if (documento_) Descarta();
}

bool EscritorPdf::Aberto() const { return documento_ != nullptr; }

void EscritorPdf::Recebe(Pagina pagina) {
  if (!documento_ || falhou_) return;
  try {
    conteudo_.NovaPagina();
    DesenhistaPdf desenhista(conteudo_, *recursos_);
    for (const Item& item : pagina.itens) desenhista.Desenha(item);
    GravaFolha();
    ++paginas_;
  } catch (const PoDoFo::PdfError&) {
    falhou_ = true;
  }
}

bool EscritorPdf::Conclui() {
  if (!documento_) return false;
  if (falhou_ || paginas_ == 0) {
    Descarta();
    return false;
  }
  try {
    fluxos_->Libera();
    documento_->Close();
    fluxos_.reset();
    recursos_.reset();
    documento_.reset();
    return true;
  } catch (const PoDoFo::PdfError&) {
    Descarta();
    return false;
  }
}

// The title, and the A4 size and resources every page takes from the root
// of the page tree.
void EscritorPdf::PreparaArvore(const std::string& titulo) {
  const std::string utf8 = Cp1252ParaUtf8(titulo);
  documento_->GetInfo()->SetTitle(PoDoFo::PdfString(
      reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.c_str())));
  documento_->GetInfo()->SetCreator(PoDoFo::PdfString("QUV"));
  arvore_ = documento_->GetPagesTree()->GetObject();
  PoDoFo::PdfVariant tamanho;
  PoDoFo::PdfRect(0, 0, kLarguraA4 * kPontosPorMm, kAlturaA4 * kPontosPorMm)
      .ToVariant(tamanho);
  arvore_->GetDictionary().AddKey("MediaBox", tamanho);
  arvore_->GetDictionary().AddKey("Resources",
                                  recursos_->Dicionario().Reference());
}

// The page's content, deflated, goes to the file at once; the page itself
// is a small dictionary written at the end. PoDoFo's own page tree walks
// the pages already there to add one, so the page only joins the root's
// list of pages.
void EscritorPdf::GravaFolha() {
  const std::string& compactado = compactador_.Compacta(conteudo_.Bytes());
  if (compactado.empty()) {
    PODOFO_RAISE_ERROR(PoDoFo::ePdfError_InternalLogic);
  }
  PoDoFo::PdfObject& fluxo = fluxos_->Proximo();
  const PoDoFo::PdfReference referencia = fluxo.Reference();
  fluxo.GetDictionary().AddKey(PoDoFo::PdfName::KeyFilter,
                               PoDoFo::PdfName("FlateDecode"));
  PoDoFo::PdfMemoryInputStream entrada(
      compactado.data(), static_cast<PoDoFo::pdf_long>(compactado.size()));
  fluxo.GetStream()->SetRawData(&entrada);

  PoDoFo::PdfObject* folha = documento_->GetObjects()->CreateObject("Page");
  folha->GetDictionary().AddKey("Parent", arvore_->Reference());
  folha->GetDictionary().AddKey("Contents", referencia);
  PoDoFo::PdfDictionary& arvore = arvore_->GetDictionary();
  arvore.GetKey("Kids")->GetArray().push_back(folha->Reference());
  arvore.AddKey("Count", static_cast<PoDoFo::pdf_int64>(paginas_ + 1));
}

void EscritorPdf::Descarta() {
  fluxos_.reset();
  recursos_.reset();
  documento_.reset();
  std::error_code erro;
  std::filesystem::remove(caminho_, erro);
}

}  // namespace quv
