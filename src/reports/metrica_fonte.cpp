/*
 * Measures report text in millimetres from fixed per-byte advance-width tables, so layout needs no
 * font engine. Unidades takes a byte's width in thousandths of an em from the bold or the regular
 * table, Escala turns those units into millimetres for the font's point size with the width
 * margin, and QuantosCabem adds widths from a start position until a limit is passed. CortaTexto
 * and QuebraTexto build on QuantosCabem to cut or wrap text, dropping trailing blanks and skipping
 * leading ones, and AlturaLinha gives the line height from the point size alone.
 */
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

// clang-format off
// Advance widths of the bytes 0x20 to 0xFF, read from the Liberation Sans
// Regular font files and rounded up; bytes without a glyph count as a whole
// em. The italic faces have the same widths as the upright ones.
constexpr unsigned short kRegular[224] = {
    278,  278, 355,  557, 557, 890,  667, 191,  334,  334, 390, 584,  278, 334, 278, 278,   // 20
    557,  557, 557,  557, 557, 557,  557, 557,  557,  557, 278, 278,  584, 584, 584, 557,   // 30
    1016, 667, 667,  723, 723, 667,  611, 778,  723,  278, 500, 667,  557, 834, 723, 778,   // 40
    667,  778, 723,  667, 611, 723,  667, 944,  667,  667, 611, 278,  278, 278, 470, 557,   // 50
    334,  557, 557,  500, 557, 557,  278, 557,  557,  223, 223, 500,  223, 834, 557, 557,   // 60
    557,  557, 334,  500, 278, 557,  500, 723,  500,  500, 500, 334,  260, 334, 584, 1000,  // 70
    557,  1000, 223, 557, 334, 1000, 557, 557,  334,  1000, 667, 334, 1000, 1000, 611, 1000,  // 80
    1000, 223, 223,  334, 334, 351,  557, 1000, 334,  1000, 500, 334, 944, 1000, 500, 667,   // 90
    278,  334, 557,  557, 557, 557,  260, 557,  334,  737, 371, 557,  584, 334, 737, 553,   // A0
    400,  549, 334,  334, 334, 577,  538, 278,  334,  334, 366, 557,  834, 834, 834, 611,   // B0
    667,  667, 667,  667, 667, 667,  1000, 723, 667,  667, 667, 667,  278, 278, 278, 278,   // C0
    723,  723, 778,  778, 778, 778,  778, 584,  778,  723, 723, 723,  723, 667, 667, 611,   // D0
    557,  557, 557,  557, 557, 557,  890, 500,  557,  557, 557, 557,  278, 278, 278, 278,   // E0
    557,  557, 557,  557, 557, 557,  557, 549,  611,  557, 557, 557,  557, 500, 557, 500,   // F0
};

// The same for Liberation Sans Bold (and Bold Italic).
constexpr unsigned short kNegrito[224] = {
    278,  334, 475,  557, 557, 890,  723, 238,  334,  334, 390, 584,  278, 334, 278, 278,   // 20
    557,  557, 557,  557, 557, 557,  557, 557,  557,  557, 334, 334,  584, 584, 584, 611,   // 30
    976,  723, 723,  723, 723, 667,  611, 778,  723,  278, 557, 723,  611, 834, 723, 778,   // 40
    667,  778, 723,  667, 611, 723,  667, 944,  667,  667, 611, 334,  278, 334, 584, 557,   // 50
    334,  557, 611,  557, 611, 557,  334, 611,  611,  278, 278, 557,  278, 890, 611, 611,   // 60
    611,  611, 390,  557, 334, 611,  557, 778,  557,  557, 500, 390,  280, 390, 584, 1000,  // 70
    557,  1000, 278, 557, 500, 1000, 557, 557,  334,  1000, 667, 334, 1000, 1000, 611, 1000,  // 80
    1000, 278, 278,  500, 500, 351,  557, 1000, 334,  1000, 557, 334, 944, 1000, 500, 667,   // 90
    278,  334, 557,  557, 557, 557,  280, 557,  334,  737, 371, 557,  584, 334, 737, 553,   // A0
    400,  549, 334,  334, 334, 577,  557, 278,  334,  334, 366, 557,  834, 834, 834, 611,   // B0
    723,  723, 723,  723, 723, 723,  1000, 723, 667,  667, 667, 667,  278, 278, 278, 278,   // C0
    723,  723, 778,  778, 778, 778,  778, 584,  778,  723, 723, 723,  723, 667, 667, 611,   // D0
    557,  557, 557,  557, 557, 557,  890, 557,  557,  557, 557, 557,  278, 278, 278, 278,   // E0
    611,  611, 611,  611, 611, 611,  611, 549,  611,  611, 611, 611,  611, 557, 611, 557,   // F0
};
// clang-format on

// Ascent plus descent of Arial, with a little room, in ems.
constexpr double kAlturaEmEms = 1.15;

// Millimetres per thousandth of an em in the font, margin included.
double Escala(const Fonte& fonte) {
  // Example: at 10 points one unit is 10 × 0.35278 / 1000 × 1.05, about 0.0037 mm, so a 557-unit
  // glyph is about 2.06 mm wide.
  return fonte.pontos * kMilimetrosPorPonto / 1000.0 * kFolgaLargura;
}

unsigned Unidades(char c, const Fonte& fonte) {
  auto byte = static_cast<unsigned char>(c);
  // Control bytes below 0x20 have no table entry and count as a full em.
  if (byte < 0x20) return 1000;
  // Subtracting 0x20 maps bytes 0x20 to 0xFF onto indexes 0 to 223, the size of both tables.
  return (fonte.negrito ? kNegrito : kRegular)[byte - 0x20];
}

// Bytes of `texto` from `inicio` that fit `largura`.
std::size_t QuantosCabem(const std::string& texto, std::size_t inicio,
                         double largura, const Fonte& fonte) {
  // The width limit is turned into font units once, so the loop compares sums of table values
  // without scaling each byte.
  const double limite = largura / Escala(fonte);
  double soma = 0;
  std::size_t fim = inicio;
  while (fim < texto.size()) {
    soma += Unidades(texto[fim], fonte);
    // The byte that would pass the limit is not counted; when the first byte alone is too wide the
    // result is zero.
    if (soma > limite) break;
    ++fim;
  }
  return fim - inicio;
}

std::string SemBrancosFinais(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

std::size_t PulaBrancos(const std::string& texto, std::size_t pos) {
  while (pos < texto.size() && texto[pos] == ' ') ++pos;
  return pos;
}

}  // namespace

double LarguraTexto(const std::string& texto, const Fonte& fonte) {
  double soma = 0;
  for (char c : texto) soma += Unidades(c, fonte);
  // Blanks are measured like any other byte, trailing ones included.
  return soma * Escala(fonte);
}

double AlturaLinha(const Fonte& fonte) {
  // The height does not use Escala, so the width margin does not apply: 10 points give 3.528 ×
  // 1.15, about 4.06 mm.
  return fonte.pontos * kMilimetrosPorPonto * kAlturaEmEms;
}

std::string CortaTexto(const std::string& texto, double largura,
                       const Fonte& fonte) {
  // Trailing blanks are dropped after the cut, so the result can be shorter than what would fit.
  return SemBrancosFinais(
      texto.substr(0, QuantosCabem(texto, 0, largura, fonte)));
}

std::vector<std::string> QuebraTexto(const std::string& texto, double largura,
                                     const Fonte& fonte,
                                     std::size_t maximoLinhas) {
  std::vector<std::string> linhas;
  // Leading blanks are skipped, so a text of only blanks produces no line here and gets the single
  // empty line at the end.
  std::size_t pos = PulaBrancos(texto, 0);
  while (pos < texto.size() && linhas.size() < maximoLinhas) {
    // The last allowed line takes the whole rest of the text cut to the width, so what does not
    // fit is dropped rather than wrapped.
    if (linhas.size() + 1 == maximoLinhas) {
      linhas.push_back(CortaTexto(texto.substr(pos), largura, fonte));
      break;
    }
    std::size_t fim = pos + QuantosCabem(texto, pos, largura, fonte);
    // When not even one byte fits the width the loop stops, since pos would never advance.
    if (fim == pos) break;
    std::size_t corte = fim;
    // The cut falls inside a word, so it moves back to the last blank after pos; with no such
    // blank the word is split where the width ends.
    if (fim < texto.size() && texto[fim] != ' ') {
      std::size_t branco = texto.rfind(' ', fim);
      // Example: for "ab cdef" with room for five bytes, fim points at e, the blank at 2 is found,
      // and the line is "ab".
      if (branco != std::string::npos && branco > pos) corte = branco;
    }
    linhas.push_back(SemBrancosFinais(texto.substr(pos, corte - pos)));
    // The next line starts after the blanks at the cut, so no line begins with a blank.
    pos = PulaBrancos(texto, corte);
  }
  // A text that gave no line, and also a zero maximoLinhas, still yields one empty line.
  if (linhas.empty()) linhas.emplace_back();
  return linhas;
}

}  // namespace quv
