#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "reports/documento.h"

struct FT_FaceRec_;

namespace PoDoFo {
class PdfDocument;
class PdfFont;
}  // namespace PoDoFo

// The faces of the report font in one PDF document. Reports name Arial;
// its metric twin Liberation Sans is embedded in its place, each face once
// per document, with Windows-1252 (PDF's WinAnsiEncoding) as its encoding,
// so the core's texts go into the file byte for byte.

namespace quv {

// One embedded face and the measures read from the font's own tables, in
// thousandths of an em: the widths a PDF viewer lays its text out with and
// the kerning of pairs of characters, which the preview applies too.
class FacePdf {
 public:
  FacePdf(PoDoFo::PdfFont& fonte, const std::array<double, 256>& larguras);

  PoDoFo::PdfFont& Fonte() const { return fonte_; }

  // Advance width of one byte.
  double Largura(unsigned char byte) const { return larguras_[byte]; }

  // How much closer (negative) or farther the second byte is drawn after
  // the first than their widths say.
  double Ajuste(unsigned char primeiro, unsigned char segundo) const;

  // Width in points of the text drawn at `pontos`, kerning included.
  double Largura(std::string_view texto, double pontos) const;

  double Ascendente() const { return ascendente_; }

  // Ascent plus descent in points at `pontos`: the height of one line.
  double Altura(double pontos) const;

 private:
  PoDoFo::PdfFont& fonte_;  // owned by the document
  FT_FaceRec_* face_;       // the font file, read by the document's font
  std::array<double, 256> larguras_;
  std::array<unsigned, 256> glifos_{};
  double ascendente_ = 0;
  double descendente_ = 0;  // below the baseline, positive
  double milesimosPorUnidade_ = 0;
  bool temAjustes_ = false;
  // Kerning of each pair of bytes as read, `kNaoLido` until it is.
  mutable std::vector<std::int16_t> ajustes_;
};

class FontesPdf {
 public:
  explicit FontesPdf(PoDoFo::PdfDocument& documento);

  // The face that draws `fonte`, embedded in the document on its first use.
  // Throws PoDoFo::PdfError when the font cannot be loaded; a stream of the
  // document must not be open then, since embedding writes one.
  const FacePdf& Face(const Fonte& fonte);

 private:
  PoDoFo::PdfDocument& documento_;
  std::array<std::unique_ptr<FacePdf>, 4> faces_;
};

}  // namespace quv
