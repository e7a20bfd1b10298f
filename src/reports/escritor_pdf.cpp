#include "reports/escritor_pdf.h"

#include <podofo/podofo.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/cp1252.h"
#include "reports/fontes_pdf.h"
#include "reports/texto_pdf.h"

namespace quv {

namespace {

constexpr double kPontosPorMm = 72.0 / 25.4;
constexpr double kAlturaPontos = kAlturaA4 * kPontosPorMm;

// Qt's grey, in which the preview draws disabled texts.
constexpr double kCinzaRgb[3] = {0xa0 / 255.0, 0xa0 / 255.0, 0xa4 / 255.0};

// Page coordinates: millimetres from the top-left corner become points
// from the bottom-left one.
double X(double milimetros) { return milimetros * kPontosPorMm; }
double Y(double milimetros) {
  return kAlturaPontos - milimetros * kPontosPorMm;
}

// The painter of PoDoFo, which also lists a font among the page's
// resources when the page's texts are written without it.
class Pintor : public PoDoFo::PdfPainter {
 public:
  void RegistraFonte(PoDoFo::PdfFont& fonte) {
    AddToPageResources(fonte.GetIdentifier(), fonte.GetObject()->Reference(),
                       PoDoFo::PdfName("Font"));
  }
};

// Draws the items of one page. Texts are written as one text operator each
// into a buffer that goes to the page's stream before anything the painter
// draws, so the order of the items is kept.
class DesenhistaPdf {
 public:
  using Imagens = std::map<std::string, std::unique_ptr<PoDoFo::PdfImage>>;

  DesenhistaPdf(Pintor& pintor, FontesPdf& fontes, const Imagens& imagens)
      : pintor_(pintor), fontes_(fontes), imagens_(imagens) {
    pintor_.SetLineCapStyle(PoDoFo::ePdfLineCapStyle_Butt);
    pintor_.SetLineJoinStyle(PoDoFo::ePdfLineJoinStyle_Miter);
  }

  void Desenha(const Item& item) {
    switch (item.tipo) {
      case TipoItem::Texto:
        DesenhaTexto(item);
        break;
      case TipoItem::Linha:
        Traco(item.espessura);
        pintor_.DrawLine(X(item.caixa.x), Y(item.caixa.y),
                         X(item.caixa.x + item.caixa.largura),
                         Y(item.caixa.y + item.caixa.altura));
        break;
      case TipoItem::Moldura:
        Traco(item.espessura);
        pintor_.Rectangle(X(item.caixa.x), Y(item.caixa.y + item.caixa.altura),
                          X(item.caixa.largura), X(item.caixa.altura));
        pintor_.Stroke();
        break;
      case TipoItem::Imagem:
        DesenhaImagem(item);
        break;
    }
  }

  // Sends the texts not yet written to the page's stream.
  void Descarrega() {
    if (textos_.empty()) return;
    pintor_.GetCanvas()->Append(textos_);
    textos_.clear();
  }

 private:
  // The pen of the next lines: `milimetros` thick.
  void Traco(double milimetros) {
    Descarrega();
    if (milimetros == espessura_) return;
    pintor_.SetStrokeWidth(X(milimetros));
    espessura_ = milimetros;
  }

  void DesenhaTexto(const Item& item) {
    const FacePdf& face = fontes_.Face(item.fonte);
    const double pontos = item.fonte.pontos;
    const double largura = X(item.caixa.largura);
    double ocupada = face.Largura(item.texto, pontos);
    std::string cortado;
    if (ocupada > largura) {
      cortado = CortaComReticencias(item.texto, face, pontos, largura);
      ocupada = face.Largura(cortado, pontos);
    }
    const double altura = face.Altura(pontos);
    const bool recorta = ocupada > largura || altura > X(item.caixa.altura);
    const bool cinza = !item.habilitado;
    AbreDestaque(item.caixa, recorta, cinza);
    UsaFonte(face.Fonte());
    EscreveTexto(textos_, face, pontos,
                 X(item.caixa.x) + Recuo(item.alinhamento, largura - ocupada),
                 Y(item.caixa.y) - (X(item.caixa.altura) - altura) / 2 -
                     face.Ascendente() * pontos / 1000,
                 cortado.empty() ? item.texto : cortado);
    FechaDestaque(recorta, cinza);
  }

  // Sets a text apart before it is written: clipped to its box when it
  // would leave it, in grey when disabled.
  void AbreDestaque(const Caixa& caixa, bool recorta, bool cinza) {
    if (!recorta && !cinza) return;
    Descarrega();
    if (recorta) {
      pintor_.Save();
      pintor_.SetClipRect(X(caixa.x), Y(caixa.y + caixa.altura),
                          X(caixa.largura), X(caixa.altura));
    }
    if (cinza) pintor_.SetColor(kCinzaRgb[0], kCinzaRgb[1], kCinzaRgb[2]);
  }

  // Undoes AbreDestaque after the text is written.
  void FechaDestaque(bool recorta, bool cinza) {
    if (!recorta && !cinza) return;
    Descarrega();
    if (cinza) pintor_.SetColor(0, 0, 0);
    if (recorta) pintor_.Restore();
  }

  // Lists the font among the page's resources on its first use there.
  void UsaFonte(PoDoFo::PdfFont& fonte) {
    if (&fonte != ultima_ && registradas_.insert(&fonte).second) {
      pintor_.RegistraFonte(fonte);
    }
    ultima_ = &fonte;
  }

  // How far from the box's left edge a text starts, `sobra` points being
  // what the box has beyond the text's width.
  static double Recuo(Alinhamento alinhamento, double sobra) {
    switch (alinhamento) {
      case Alinhamento::Centro:
        return sobra / 2;
      case Alinhamento::Direita:
        return sobra;
      case Alinhamento::Esquerda:
        break;
    }
    return 0;
  }

  // The picture keeps its proportions and is centred in its box.
  void DesenhaImagem(const Item& item) {
    const auto imagem = imagens_.find(item.texto);
    if (imagem == imagens_.end() || !imagem->second) return;
    Descarrega();
    PoDoFo::PdfImage& figura = *imagem->second;
    const double largura = X(item.caixa.largura);
    const double altura = X(item.caixa.altura);
    const double escala =
        std::min(largura / figura.GetWidth(), altura / figura.GetHeight());
    pintor_.DrawImage(
        X(item.caixa.x) + (largura - figura.GetWidth() * escala) / 2,
        Y(item.caixa.y + item.caixa.altura) +
            (altura - figura.GetHeight() * escala) / 2,
        &figura, escala, escala);
  }

  Pintor& pintor_;
  FontesPdf& fontes_;
  const Imagens& imagens_;
  std::string textos_;
  std::set<const PoDoFo::PdfFont*> registradas_;  // among the page's resources
  const PoDoFo::PdfFont* ultima_ = nullptr;       // of the last text
  double espessura_ = -1;
};

}  // namespace

EscritorPdf::EscritorPdf(const std::string& caminho, const std::string& titulo,
                         ImagensPdf imagens)
    : caminho_(caminho), fontesImagens_(std::move(imagens)) {
  PoDoFo::PdfError::EnableLogging(false);
  try {
    documento_ = std::make_unique<PoDoFo::PdfStreamedDocument>(caminho.c_str());
    fontes_ = std::make_unique<FontesPdf>(*documento_);
    const std::string utf8 = Cp1252ParaUtf8(titulo);
    documento_->GetInfo()->SetTitle(PoDoFo::PdfString(
        reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.c_str())));
    documento_->GetInfo()->SetCreator(PoDoFo::PdfString("QUV"));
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
    PreparaRecursos(pagina);
    const std::unique_ptr<PoDoFo::PdfPage> folha = NovaFolha();
    Pintor pintor;
    pintor.SetPage(folha.get());
    DesenhistaPdf desenhista(pintor, *fontes_, imagens_);
    for (const Item& item : pagina.itens) desenhista.Desenha(item);
    desenhista.Descarrega();
    pintor.FinishPage();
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
    documento_->Close();
    documento_.reset();
    return true;
  } catch (const PoDoFo::PdfError&) {
    Descarta();
    return false;
  }
}

// PoDoFo's own page tree walks the pages already there to add one, which
// made a report's time grow with the square of its pages; a page at the
// end only needs to join the root's list of pages.
std::unique_ptr<PoDoFo::PdfPage> EscritorPdf::NovaFolha() {
  auto folha = std::make_unique<PoDoFo::PdfPage>(
      PoDoFo::PdfRect(0, 0, X(kLarguraA4), kAlturaPontos), documento_.get());
  PoDoFo::PdfObject* raiz = documento_->GetPagesTree()->GetObject();
  PoDoFo::PdfDictionary& arvore = raiz->GetDictionary();
  arvore.GetKey("Kids")->GetArray().push_back(folha->GetObject()->Reference());
  arvore.AddKey("Count", static_cast<PoDoFo::pdf_int64>(paginas_ + 1));
  folha->GetObject()->GetDictionary().AddKey("Parent", raiz->Reference());
  return folha;
}

// Fonts and pictures write streams of their own, which the document's file
// takes only while no page is being drawn.
void EscritorPdf::PreparaRecursos(const Pagina& pagina) {
  for (const Item& item : pagina.itens) {
    if (item.tipo == TipoItem::Texto) fontes_->Face(item.fonte);
    if (item.tipo == TipoItem::Imagem && !imagens_.count(item.texto)) {
      imagens_[item.texto] = CarregaImagem(item.texto);
    }
  }
}

std::unique_ptr<PoDoFo::PdfImage> EscritorPdf::CarregaImagem(
    const std::string& nome) {
  const auto png = fontesImagens_.find(nome);
  if (png == fontesImagens_.end()) return nullptr;
  auto imagem = std::make_unique<PoDoFo::PdfImage>(documento_.get());
  try {
    imagem->LoadFromData(
        reinterpret_cast<const unsigned char*>(png->second.data()),
        static_cast<PoDoFo::pdf_long>(png->second.size()));
  } catch (const PoDoFo::PdfError&) {
    return nullptr;
  }
  return imagem;
}

void EscritorPdf::Descarta() {
  imagens_.clear();
  fontes_.reset();
  documento_.reset();
  std::error_code erro;
  std::filesystem::remove(caminho_, erro);
}

}  // namespace quv
