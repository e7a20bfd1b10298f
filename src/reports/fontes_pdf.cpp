/*
 * Embeds the report font's faces in a PDF and measures texts with them. FontesPdf creates each of
 * the four bold/italic faces on first request through CriaFace, which reads the /Widths array;
 * FacePdf takes ascent and descent from PoDoFo's metrics and, when the face has kerning, maps
 * bytes to glyphs once and reads pair kerning through FreeType only when first asked. Largura adds
 * widths and kerning and scales thousandths of an em to points.
 */
#include "reports/fontes_pdf.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <podofo/podofo.h>

#include <limits>

#include "base/cp1252.h"

namespace quv {

namespace {

// Arial's metric twin, found through fontconfig.
constexpr char kFamilia[] = "Liberation Sans";

constexpr double kMilesimos = 1000.0;
constexpr std::int16_t kNaoLido = std::numeric_limits<std::int16_t>::min();
constexpr std::size_t kBytes = 256;

// The face's index among the four a document may hold.
std::size_t Indice(const Fonte& fonte) {
  // Regular 0, bold 1, italic 2, bold italic 3.
  return (fonte.negrito ? 1U : 0U) + (fonte.italico ? 2U : 0U);
}

// The Unicode character of a Windows-1252 byte.
unsigned Caractere(unsigned char byte) {
  const std::string utf8 =
      Cp1252ParaUtf8(std::string(1, static_cast<char>(byte)));
  const auto b = [&utf8](std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(utf8[i]));
  };
  // Decodes the one- to three-byte UTF-8 of the character; three bytes cover every Windows-1252
  // character, all in the Basic Multilingual Plane.
  if (utf8.size() == 1) return b(0);
  if (utf8.size() == 2) return ((b(0) & 0x1FU) << 6) | (b(1) & 0x3FU);
  return ((b(0) & 0x0FU) << 12) | ((b(1) & 0x3FU) << 6) | (b(2) & 0x3FU);
}

// The widths of the font's /Widths array, by byte; bytes outside it keep
// the font's missing width of zero, as a viewer draws them.
std::array<double, kBytes> LeLarguras(PoDoFo::PdfFont& fonte) {
  std::array<double, kBytes> larguras{};
  PoDoFo::PdfObject* objeto = fonte.GetObject();
  const auto primeiro =
      objeto->GetDictionary().GetKey("FirstChar")->GetNumber();
  const PoDoFo::PdfArray& lista = objeto->GetIndirectKey("Widths")->GetArray();
  for (std::size_t i = 0; i < lista.size(); ++i) {
    // FirstChar offsets the array: with FirstChar 32, entry 0 is byte 32; entries past byte 255
    // are dropped.
    const auto byte = static_cast<std::size_t>(primeiro) + i;
    if (byte < kBytes) larguras[byte] = lista[i].GetReal();
  }
  return larguras;
}

FT_Face FaceFreetype(PoDoFo::PdfFont& fonte) {
  auto* metricas =
      dynamic_cast<PoDoFo::PdfFontMetricsFreetype*>(fonte.GetFontMetrics2());
  // Kerning needs the FreeType face, so metrics of another kind fail the whole font.
  if (metricas == nullptr) {
    PODOFO_RAISE_ERROR_INFO(PoDoFo::ePdfError_InvalidFontFile, kFamilia);
  }
  return metricas->GetFace();
}

std::unique_ptr<FacePdf> CriaFace(PoDoFo::PdfDocument& documento,
                                  const Fonte& fonte) {
  PoDoFo::PdfFont* criada = documento.CreateFont(
      kFamilia, fonte.negrito, fonte.italico, false,
      PoDoFo::PdfEncodingFactory::GlobalWinAnsiEncodingInstance(),
      PoDoFo::PdfFontCache::eFontCreationFlags_None, true);
  if (criada == nullptr) {
    PODOFO_RAISE_ERROR_INFO(PoDoFo::ePdfError_InvalidFontFile, kFamilia);
  }
  return std::make_unique<FacePdf>(*criada, LeLarguras(*criada));
}

}  // namespace

FacePdf::FacePdf(PoDoFo::PdfFont& fonte,
                 const std::array<double, 256>& larguras)
    : fonte_(fonte), face_(FaceFreetype(fonte)), larguras_(larguras) {
  const PoDoFo::PdfFontMetrics& metricas = *fonte.GetFontMetrics();
  ascendente_ = metricas.GetPdfAscent();
  // PDF descent is negative; it is negated here so Altura can add both.
  descendente_ = -metricas.GetPdfDescent();
  FT_Face face = face_;
  // With 2048 units per em this is about 0.488 thousandths per unit.
  milesimosPorUnidade_ = kMilesimos / face->units_per_EM;
  temAjustes_ = FT_HAS_KERNING(face);
  if (!temAjustes_) return;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  // Control bytes below 0x20 keep glyph 0.
  for (std::size_t byte = 0x20; byte < kBytes; ++byte) {
    glifos_[byte] =
        FT_Get_Char_Index(face, Caractere(static_cast<unsigned char>(byte)));
  }
  // 65536 pair entries, all unread until Ajuste reads them.
  ajustes_.assign(kBytes * kBytes, kNaoLido);
}

double FacePdf::Ajuste(unsigned char primeiro, unsigned char segundo) const {
  if (!temAjustes_) return 0;
  std::int16_t& ajuste = ajustes_[primeiro * kBytes + segundo];
  if (ajuste == kNaoLido) {
    FT_Vector vetor{};
    // Unscaled kerning is in font units: -150 at 2048 units per em gives about -73 thousandths.
    FT_Get_Kerning(face_, glifos_[primeiro], glifos_[segundo],
                   FT_KERNING_UNSCALED, &vetor);
    ajuste = static_cast<std::int16_t>(vetor.x);
  }
  return ajuste * milesimosPorUnidade_;
}

double FacePdf::Largura(std::string_view texto, double pontos) const {
  double soma = 0;
  unsigned char anterior = 0;
  for (char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    // The first byte has no predecessor, so it takes no kerning.
    soma += larguras_[byte] + (anterior != 0 ? Ajuste(anterior, byte) : 0);
    anterior = byte;
  }
  // Example: widths 500 and 600 with kerning -40 at 10 points give 1060 × 10 / 1000 = 10.6 points.
  return soma * pontos / kMilesimos;
}

double FacePdf::Altura(double pontos) const {
  return (ascendente_ + descendente_) * pontos / kMilesimos;
}

FontesPdf::FontesPdf(PoDoFo::PdfDocument& documento) : documento_(documento) {}

const FacePdf& FontesPdf::Face(const Fonte& fonte) {
  std::unique_ptr<FacePdf>& face = faces_[Indice(fonte)];
  // Later requests for the same face reuse it instead of embedding it again.
  if (!face) face = CriaFace(documento_, fonte);
  return *face;
}

}  // namespace quv
