/*
 * Tests the page renderer on three targets. The first is a QImage painted at 10 pixels per
 * millimetre, where ink is measured pixel by pixel. The second is a PDF written by GravaPDF or
 * GravaPDFNoDestino and read back with poppler tools. The third is a QPrinter set to PDF output
 * with a page range. The image tests check that text stays inside its box, disabled text is grey,
 * lines and frames keep their thickness and images keep their proportion, while another test ties
 * the core's width measure to Qt's. The streaming variants take a producer that pushes pages into
 * a DestinoPaginas, and Entrega counts how many pages were taken.
 */
#include "reports/gui/renderizador.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "reports/banda.h"
#include "reports/fluxo_paginas.h"
#include "reports/gui/render_teste.h"
#include "reports/metrica_fonte.h"

namespace quv {
namespace {

using teste::ItemTexto;

// Pixels per millimetre of the images the drawing tests paint on (254 dpi).
constexpr int kPontosPorMm = 10;

// Only the type, box and thickness are set. An image item takes its file name from texto
// afterwards.
Item ItemDesenho(TipoItem tipo, Caixa caixa, double espessura = 0.2) {
  Item item;
  item.tipo = tipo;
  item.caixa = caixa;
  item.espessura = espessura;
  return item;
}

// A white 100 x 150 mm image with the page's items drawn on it.
QImage Desenha(const Pagina& pagina) {
  // 100 and 150 mm at 10 pixels per millimetre give 1000 by 1500 pixels. 10 000 dots per metre
  // give the image the 254 dpi the tests measure against.
  QImage imagem(100 * kPontosPorMm, 150 * kPontosPorMm, QImage::Format_RGB32);
  imagem.setDotsPerMeterX(kPontosPorMm * 1000);
  imagem.setDotsPerMeterY(kPontosPorMm * 1000);
  imagem.fill(Qt::white);
  QPainter pintor(&imagem);
  DesenhaPagina(pintor, pagina);
  return imagem;
}

// Grey levels run from 0 to 255, and anything below 160 counts as ink.
bool Escuro(QRgb cor) { return qGray(cor) < 160; }

// Darkest grey level inside and count of dark pixels outside the box, with
// one pixel of room for antialiasing at its border.
struct Tinta {
  int maisEscuroDentro = 255;
  int escurosFora = 0;
};

Tinta MedeTinta(const QImage& imagem, const Caixa& caixa) {
  // For a box at x = 20 mm and 30 mm wide, the rectangle starts at pixel 199 and is 303 wide,
  // covering pixels 199 to 501. That is one pixel beyond each side of the box's 200 to 500.
  const QRect dentro(qFloor(caixa.x * kPontosPorMm) - 1,
                     qFloor(caixa.y * kPontosPorMm) - 1,
                     qCeil(caixa.largura * kPontosPorMm) + 3,
                     qCeil(caixa.altura * kPontosPorMm) + 3);
  Tinta tinta;
  // The whole image is scanned, so stray ink anywhere outside the box is counted.
  for (int y = 0; y < imagem.height(); ++y) {
    for (int x = 0; x < imagem.width(); ++x) {
      const QRgb cor = imagem.pixel(x, y);
      if (dentro.contains(x, y)) {
        tinta.maisEscuroDentro = std::min(tinta.maisEscuroDentro, qGray(cor));
      } else if (Escuro(cor)) {
        ++tinta.escurosFora;
      }
    }
  }
  return tinta;
}

TEST(RenderizadorTexto, NuncaSaiDaCaixa) {
  // 80 capital M at 14 pt bold are far wider than the 30 mm boxes. The last case's box is 2 mm
  // tall, below the roughly 4.9 mm that 14 pt takes.
  const std::string longo(80, 'M');
  Fonte grande;
  grande.pontos = 14;
  grande.negrito = true;
  struct Caso {
    const char* nome;
    Caixa caixa;
    Fonte fonte;
    Alinhamento alinhamento;
  } casos[] = {
      {"mais largo que a caixa",
       {20, 20, 30, 6},
       grande,
       Alinhamento::Esquerda},
      {"centrado e mais largo", {20, 20, 30, 6}, grande, Alinhamento::Centro},
      {"à direita e mais largo", {20, 20, 30, 6}, grande, Alinhamento::Direita},
      {"mais alto que a caixa", {20, 20, 70, 2}, grande, Alinhamento::Esquerda},
  };
  for (const Caso& caso : casos) {
    Pagina pagina;
    pagina.itens.push_back(
        ItemTexto(caso.caixa, longo, caso.fonte, caso.alinhamento));
    const Tinta tinta = MedeTinta(Desenha(pagina), caso.caixa);
    EXPECT_EQ(tinta.escurosFora, 0) << caso.nome;
    // Ink darker than 80 inside shows that the text was cut to fit and not dropped entirely.
    EXPECT_LT(tinta.maisEscuroDentro, 80) << caso.nome;
  }
}

// The layouts keep a text whole where the core's measure says it fits its
// box; the renderer cuts with "…" what its own font finds wider. So the
// core never measures a character narrower than the renderer draws it, in
// any font of the reports, on the PDF's resolution.
TEST(RenderizadorTexto, MedidaDoNucleoCobreADoDesenho) {
  QTemporaryDir pasta;
  QPdfWriter pdf(pasta.filePath("medida.pdf"));
  pdf.setResolution(1200);
  // At 1200 dpi, about 47.24 device units per millimetre turn Qt's advance into millimetres, the
  // unit LarguraTexto is compared in.
  const double pontosPorMm = pdf.logicalDpiX() / 25.4;
  for (double pontos : {6.0, 7.0, 8.0, 9.0, 10.0, 14.0}) {
    for (bool negrito : {false, true}) {
      QFont qt("Arial");
      qt.setPointSizeF(pontos);
      qt.setBold(negrito);
      const QFontMetricsF medida(QFont(qt, &pdf), &pdf);
      // Each byte from space up to 0xFF is measured raw by LarguraTexto and drawn by Qt after
      // conversion to UTF-8. Ten copies of the byte magnify any per-character shortfall.
      for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const std::string texto(10, static_cast<char>(byte));
        const QString desenhado = QString::fromStdString(Cp1252ParaUtf8(texto));
        EXPECT_LE(medida.horizontalAdvance(desenhado) / pontosPorMm,
                  LarguraTexto(texto, FonteRelatorio(pontos, negrito)))
            << "byte " << byte << ", " << pontos << " pt"
            << (negrito ? " bold" : "");
      }
    }
  }
}

TEST(RenderizadorTexto, DesabilitadoEmCinza) {
  const Caixa caixa{10, 10, 60, 6};
  Pagina habilitado;
  habilitado.itens.push_back(ItemTexto(caixa, "TEXTO"));
  Pagina desabilitado = habilitado;
  desabilitado.itens[0].habilitado = false;
  // Enabled text gets darker than 60, while disabled text stays between 100 and 200: grey, but
  // still drawn.
  EXPECT_LT(MedeTinta(Desenha(habilitado), caixa).maisEscuroDentro, 60);
  const int cinza = MedeTinta(Desenha(desabilitado), caixa).maisEscuroDentro;
  EXPECT_GT(cinza, 100);
  EXPECT_LT(cinza, 200);
}

// Dark pixels of the image's column x between rows y0 and y1.
int EscurosNaColuna(const QImage& imagem, int x, int y0, int y1) {
  int escuros = 0;
  // Escuro's bool adds as 0 or 1.
  for (int y = y0; y < y1; ++y) escuros += Escuro(imagem.pixel(x, y));
  return escuros;
}

TEST(RenderizadorDesenho, LinhasEMoldurasComSuaEspessura) {
  Pagina pagina;
  // The line lies at y = 30 mm and is 0.5 mm thick. So column 500 (x = 50 mm) has about 5 dark
  // pixels between rows 200 and 400, and column 950 (95 mm) lies past the line's end at 90 mm.
  pagina.itens.push_back(ItemDesenho(TipoItem::Linha, {10, 30, 80, 0}, 0.5));
  pagina.itens.push_back(ItemDesenho(TipoItem::Moldura, {10, 60, 50, 30}, 1));
  const QImage imagem = Desenha(pagina);
  EXPECT_NEAR(EscurosNaColuna(imagem, 500, 200, 400), 5, 1);
  EXPECT_EQ(EscurosNaColuna(imagem, 950, 200, 400), 0);  // past its end
  // The frame's top and bottom edges, 1 mm each, and nothing inside.
  EXPECT_NEAR(EscurosNaColuna(imagem, 350, 550, 950), 20, 2);
  EXPECT_EQ(EscurosNaColuna(imagem, 350, 620, 880), 0);
  EXPECT_TRUE(Escuro(imagem.pixel(100, 750)));  // left edge
}

TEST(RenderizadorDesenho, ImagemMantemProporcaoNoCentroDaCaixa) {
  Item imagem = ItemDesenho(TipoItem::Imagem, {10, 10, 40, 40});
  imagem.texto = "faixa.png";  // 40 x 20 pixels, red
  Pagina pagina;
  pagina.itens.push_back(imagem);
  const QImage desenho = Desenha(pagina);
  // Fitted into the 40 by 40 mm box with its 2:1 proportion kept, the image becomes 40 by 20 mm,
  // centred at y = 20 to 40 mm. Row 300 is red, and rows 150 and 450 are the white margins above
  // and below.
  EXPECT_EQ(desenho.pixel(300, 300), qRgb(255, 0, 0));
  EXPECT_EQ(desenho.pixel(300, 150), qRgb(255, 255, 255));
  EXPECT_EQ(desenho.pixel(300, 450), qRgb(255, 255, 255));
}

class RenderizadorPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body as well.
    if (!teste::TemPoppler()) GTEST_SKIP() << "poppler-utils ausente";
    ASSERT_TRUE(pasta_.isValid());
  }

  QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }

  QTemporaryDir pasta_;
};

TEST_F(RenderizadorPdf, TextosNasSuasPaginasComFontesEmbutidas) {
  Relatorio relatorio = teste::RelatorioDePaginas(3);
  Fonte negrito;
  negrito.negrito = true;
  // Page 2 also gets a centred bold accented title, a name too long for its 20 mm box and a
  // right-aligned number.
  std::vector<Item>& segunda = relatorio.paginas[1].itens;
  segunda.push_back(ItemTexto({10, 30, 100, 5}, "RELAÇÃO DE ERROS"_cp, negrito,
                              Alinhamento::Centro));
  segunda.push_back(ItemTexto({10, 40, 20, 5}, "EMPRESA DE NOME MUITO LONGO"));
  segunda.push_back(
      ItemTexto({100, 40, 40, 5}, "12.345", {}, Alinhamento::Direita));
  const QString pdf = Caminho("relatorio.pdf");
  ASSERT_TRUE(GravaPDF(relatorio, pdf.toStdString()));

  // Each page must hold its own "PAGINA n" and no other page's.
  for (int n = 1; n <= 3; ++n) {
    const std::string texto = teste::TextoDaPagina(pdf, n);
    for (int outra = 1; outra <= 3; ++outra) {
      const bool esperado = outra == n;
      EXPECT_EQ(
          texto.find("PAGINA " + std::to_string(outra)) != std::string::npos,
          esperado)
          << "página " << n << ": " << texto;
    }
  }
  const std::string segundaPagina = teste::TextoDaPagina(pdf, 2);
  EXPECT_NE(segundaPagina.find("RELAÇÃO DE ERROS"), std::string::npos);
  EXPECT_NE(segundaPagina.find("12.345"), std::string::npos);
  EXPECT_NE(segundaPagina.find("…"), std::string::npos) << segundaPagina;
  // The long name was cut with "…", so its tail "MUITO LONGO" never reaches the PDF.
  EXPECT_EQ(segundaPagina.find("MUITO LONGO"), std::string::npos);

  std::istringstream fontes(teste::Poppler("pdffonts", pdf));
  std::string linha;
  int listadas = 0;
  for (int n = 0; std::getline(fontes, linha); ++n) {
    // pdffonts prints a heading line and a line of dashes before the fonts.
    if (n < 2) continue;  // the table's heading
    std::istringstream colunas(linha);
    std::vector<std::string> c{std::istream_iterator<std::string>(colunas), {}};
    ASSERT_GE(c.size(), 7u) << linha;
    EXPECT_NE(c[0].find("LiberationSans"), std::string::npos) << linha;
    // The embedded column is counted from the end, because a type such as "CID TrueType" spans
    // more than one word. The last five words are emb, sub, uni, and the two-part object ID.
    EXPECT_EQ(c[c.size() - 5], "yes") << "não embutida: " << linha;
    ++listadas;
  }
  EXPECT_EQ(listadas, 2);  // regular and bold
}

TEST_F(RenderizadorPdf, SemPaginasOuSemDestinoNaoGrava) {
  const QString vazio = Caminho("vazio.pdf");
  // An empty report returns false and creates no file. A missing folder also returns false.
  EXPECT_FALSE(GravaPDF(Relatorio{}, vazio.toStdString()));
  EXPECT_FALSE(QFile::exists(vazio));
  EXPECT_FALSE(GravaPDF(teste::RelatorioDePaginas(1),
                        Caminho("falta/relatorio.pdf").toStdString()));
}

TEST_F(RenderizadorPdf, ImpressoraRecebeAsPaginasEscolhidas) {
  const Relatorio relatorio = teste::RelatorioDePaginas(4);
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = Caminho("impresso.pdf");
  impressora.setOutputFileName(pdf);
  // pdftotext ends each page with a form feed, so two form feeds mean only pages 2 and 3 were
  // printed.
  impressora.setFromTo(2, 3);
  ASSERT_TRUE(Imprime(relatorio, impressora));
  const std::string texto = teste::Poppler("pdftotext -layout", pdf, " -");
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 2) << texto;
  EXPECT_NE(texto.find("PAGINA 2"), std::string::npos);
  EXPECT_NE(texto.find("PAGINA 3"), std::string::npos);
  EXPECT_EQ(texto.find("PAGINA 1"), std::string::npos);
  EXPECT_EQ(texto.find("PAGINA 4"), std::string::npos);

  impressora.setFromTo(5, 6);
  // A range starting past the fourth and last page prints nothing and returns false.
  EXPECT_FALSE(Imprime(relatorio, impressora));
}

// A producer handing over the pages of `relatorio`, counting the pages the
// destination took.
std::function<void(DestinoPaginas&)> Entrega(const Relatorio& relatorio,
                                             int& entregues) {
  // Both are captured by reference, so relatorio and entregues must outlive every call of the
  // returned function.
  return [&relatorio, &entregues](DestinoPaginas& destino) {
    for (const Pagina& pagina : relatorio.paginas) {
      destino.Recebe(pagina);
      ++entregues;
    }
  };
}

// Written page by page as they are laid out, into the same file the whole
// report makes; no pages, no file.
TEST_F(RenderizadorPdf, PdfEmFluxoGravaCadaPaginaNaSuaVez) {
  constexpr const char* kTitulo = "Relação"_cp;
  const Relatorio relatorio = teste::RelatorioDePaginas(3);
  int entregues = 0;
  const QString pdf = Caminho("fluxo.pdf");
  // An empty string means success. The empty report below gets a non-empty one.
  EXPECT_EQ(GravaPDFNoDestino(kTitulo, Entrega(relatorio, entregues),
                              pdf.toStdString()),
            "");
  EXPECT_EQ(entregues, 3);
  for (int n = 1; n <= 3; ++n)
    EXPECT_NE(teste::TextoDaPagina(pdf, n).find("PAGINA " + std::to_string(n)),
              std::string::npos);
  // pdfinfo shows the title passed in, written into the PDF's metadata.
  EXPECT_NE(teste::Poppler("pdfinfo", pdf).find("Relação"), std::string::npos);

  const QString vazio = Caminho("vazio.pdf");
  // An empty producer returns an error text and leaves no file behind.
  EXPECT_NE(GravaPDFNoDestino("", Entrega(Relatorio{}, entregues),
                              vazio.toStdString()),
            "");
  EXPECT_FALSE(QFile::exists(vazio));
}

// The layout stops once the last page of the chosen range is printed.
TEST_F(RenderizadorPdf, ImpressoraEmFluxoParaAposAFaixa) {
  const Relatorio relatorio = teste::RelatorioDePaginas(6);
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = Caminho("faixa.pdf");
  impressora.setOutputFileName(pdf);
  impressora.setFromTo(2, 3);
  int entregues = 0;
  ASSERT_TRUE(Imprime("Lista", Entrega(relatorio, entregues), impressora));
  // The count stops at 3 because entregues is incremented only after Recebe returns. Pages 1 to 3
  // were taken, and no fourth Recebe returned.
  EXPECT_EQ(entregues, 3);
  const std::string texto = teste::Poppler("pdftotext -layout", pdf, " -");
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 2) << texto;
  EXPECT_NE(texto.find("PAGINA 3"), std::string::npos);
  EXPECT_EQ(texto.find("PAGINA 1"), std::string::npos);
  EXPECT_EQ(texto.find("PAGINA 4"), std::string::npos);
}

}  // namespace
}  // namespace quv
