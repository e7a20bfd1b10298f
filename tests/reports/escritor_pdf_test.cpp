/*
 * Tests EscritorPdf by writing pages into a per-test temporary directory and reading them back
 * with the poppler tools. pdfinfo checks title, creator and page count, pdftotext the words and
 * their boxes, pdffonts the embedded fonts, and pdftoppm gives a grey raster checked pixel by
 * pixel. Content streams are also inflated with zlib to count text operators. Tests skip when
 * pdftotext or pdftoppm is missing, and positions convert millimetres to pixels at 10 per
 * millimetre.
 */
#include "reports/escritor_pdf.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "base/literal_cp1252.h"
#include "reports/grava_pdf.h"
#include "reports/poppler_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

// Pixels per millimetre of the pages the drawing tests render (254 dpi).
constexpr int kPontosPorMm = 10;

Item Texto(Caixa caixa, std::string texto, Fonte fonte = {},
           Alinhamento alinhamento = Alinhamento::Esquerda) {
  Item item;
  item.caixa = caixa;
  item.texto = std::move(texto);
  item.fonte = fonte;
  item.alinhamento = alinhamento;
  return item;
}

Item Traco(TipoItem tipo, Caixa caixa, double espessura) {
  Item item;
  item.tipo = tipo;
  item.caixa = caixa;
  item.espessura = espessura;
  return item;
}

Fonte Negrito(double pontos) {
  Fonte fonte;
  fonte.pontos = pontos;
  fonte.negrito = true;
  return fonte;
}

// Poppler's output for the test's own file, by default on standard output.
std::string Poppler(const std::string& comando, const fs::path& pdf,
                    const std::string& depois = " -") {
  return teste::Poppler(comando, pdf.string(), depois);
}

// A grey page rendered by pdftoppm at kPontosPorMm pixels per millimetre.
class Imagem {
 public:
  // Parses a binary PGM: magic, width, height and maximum, one whitespace byte skipped by get(),
  // then one byte per pixel, row by row. A failed run leaves width 0, which Valida rejects.
  explicit Imagem(const fs::path& pdf) {
    std::istringstream pgm(Poppler("pdftoppm -gray -r 254 -f 1 -l 1", pdf, ""));
    std::string magica;
    int maximo = 0;
    pgm >> magica >> largura_ >> altura_ >> maximo;
    pgm.get();
    pontos_.assign(std::istreambuf_iterator<char>(pgm), {});
  }

  bool Valida() const {
    // The raster must hold at least width times height bytes before Cinza indexes into it.
    return largura_ > 0 && pontos_.size() >= std::size_t(largura_) * altura_;
  }

  int Cinza(int x, int y) const {
    return static_cast<unsigned char>(pontos_[std::size_t(y) * largura_ + x]);
  }

  // Darkest level inside the box, with a pixel of room for antialiasing,
  // and how many dark pixels lie outside it.
  std::pair<int, int> Tinta(const Caixa& caixa) const {
    // Edges are truncated to pixels and widened by one pixel before and two after. For the box
    // {20, 20, 30, 6} this takes columns 199 to 501 and rows 199 to 261.
    const int x0 = int(caixa.x * kPontosPorMm) - 1;
    const int y0 = int(caixa.y * kPontosPorMm) - 1;
    const int x1 = int((caixa.x + caixa.largura) * kPontosPorMm) + 2;
    const int y1 = int((caixa.y + caixa.altura) * kPontosPorMm) + 2;
    // Starting from white, keeps the darkest grey inside; outside, only pixels darker than 160 are
    // counted.
    int dentro = 255;
    int fora = 0;
    for (int y = 0; y < altura_; ++y) {
      for (int x = 0; x < largura_; ++x) {
        if (x >= x0 && x < x1 && y >= y0 && y < y1) {
          dentro = std::min(dentro, Cinza(x, y));
        } else if (Cinza(x, y) < 160) {
          ++fora;
        }
      }
    }
    return {dentro, fora};
  }

  // Dark pixels of column x between rows y0 and y1.
  int EscurosNaColuna(int x, int y0, int y1) const {
    int escuros = 0;
    for (int y = y0; y < y1; ++y) escuros += Cinza(x, y) < 160;
    return escuros;
  }

 private:
  int largura_ = 0;
  int altura_ = 0;
  std::string pontos_;
};

// The inflated content streams of a PDF file that draw text.
std::vector<std::string> ConteudosDeTexto(const fs::path& pdf) {
  std::ifstream arquivo(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(arquivo), {}};
  std::vector<std::string> conteudos;
  for (std::size_t pos = bytes.find("stream\n"); pos != std::string::npos;
       pos = bytes.find("stream\n", pos + 1)) {
    // Data starts after the 7 bytes of "stream\n". Streams that fail to inflate, including any
    // larger than the 1 MiB buffer, are skipped, and only those that set a font with Tf are kept.
    const std::size_t inicio = pos + 7;
    const std::size_t fim = bytes.find("endstream", inicio);
    if (fim == std::string::npos) break;
    std::string inflado(1 << 20, '\0');
    uLongf tamanho = inflado.size();
    if (uncompress(reinterpret_cast<Bytef*>(inflado.data()), &tamanho,
                   reinterpret_cast<const Bytef*>(bytes.data() + inicio),
                   fim - inicio) != Z_OK) {
      continue;
    }
    inflado.resize(tamanho);
    if (inflado.find(" Tf ") != std::string::npos) conteudos.push_back(inflado);
    // Resumes after the inflated stream so its bytes are not searched for another "stream"
    // keyword.
    pos = fim;
  }
  return conteudos;
}

class EscritorPdfTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v pdftotext >/dev/null 2>&1 && "
                    "command -v pdftoppm >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "poppler-utils ausente";
    }
    // The directory name holds the process id and test name, so concurrent runs and separate tests
    // never share files.
    pasta_ = fs::temp_directory_path() /
             ("quv-escritor-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(pasta_);
  }
  void TearDown() override { fs::remove_all(pasta_); }

  // The page written alone into a PDF.
  fs::path Grava(const Pagina& pagina) {
    fs::path pdf = pasta_ / "pagina.pdf";
    EscritorPdf escritor(pdf.string(), "Teste");
    escritor.Recebe(pagina);
    EXPECT_TRUE(escritor.Conclui());
    return pdf;
  }

  fs::path pasta_;
};

// Forty pages of one regular and one bold text. pdfinfo must show the cp1252 title, creator QUV
// and 40 pages, and pdffonts must list exactly two fonts, each embedded, not one per page.
TEST_F(EscritorPdfTeste, PaginasNaOrdemComTituloEFontesEmbutidasUmaVez) {
  const fs::path pdf = pasta_ / "relatorio.pdf";
  constexpr const char* kTitulo = "Relação de Erros"_cp;
  EscritorPdf escritor(pdf.string(), kTitulo);
  ASSERT_TRUE(escritor.Aberto());
  for (int n = 1; n <= 40; ++n) {
    Pagina pagina;
    pagina.itens.push_back(
        Texto({10, 10, 60, 5}, "PAGINA " + std::to_string(n)));
    pagina.itens.push_back(Texto({10, 20, 60, 5}, "AÇÃO"_cp, Negrito(8)));
    escritor.Recebe(std::move(pagina));
  }
  ASSERT_TRUE(escritor.Conclui());

  const std::string info = Poppler("pdfinfo", pdf, "");
  EXPECT_NE(info.find("Relação de Erros"), std::string::npos) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Creator: +QUV\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +40\n"))) << info;
  const std::string texto = Poppler("pdftotext -f 40 -l 40", pdf);
  EXPECT_NE(texto.find("PAGINA 40"), std::string::npos) << texto;
  EXPECT_NE(texto.find("AÇÃO"), std::string::npos) << texto;

  std::istringstream fontes(Poppler("pdffonts", pdf, ""));
  std::string linha;
  std::vector<std::string> nomes;
  for (int n = 0; std::getline(fontes, linha); ++n) {
    if (n < 2) continue;  // the table's heading
    std::istringstream colunas(linha);
    std::vector<std::string> c{std::istream_iterator<std::string>(colunas), {}};
    ASSERT_GE(c.size(), 7u) << linha;
    // The type column can contain spaces, so the flag is counted from the end: the last five
    // tokens are emb, sub, uni and the two-part object ID.
    EXPECT_EQ(c[c.size() - 5], "yes") << "não embutida: " << linha;
    nomes.push_back(c[0]);
  }
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"LiberationSans",
                                             "LiberationSans-Bold"}));
}

// More pages than the writer reserves content objects for at a time: each
// page keeps its own content across the runs, and the unused ones leave the
// file readable.
TEST_F(EscritorPdfTeste, PaginasAlemDeUmLoteDeConteudos) {
  const fs::path pdf = pasta_ / "longo.pdf";
  // kLote + 44 pages run past one batch of reserved content objects, and pages on both sides of
  // the boundary are checked.
  constexpr int kLote = static_cast<int>(FluxosReservados::kLote);
  constexpr int kPaginas = kLote + 44;
  EscritorPdf escritor(pdf.string(), "Teste");
  for (int n = 1; n <= kPaginas; ++n) {
    Pagina pagina;
    pagina.itens.push_back(
        Texto({10, 10, 60, 5}, "PAGINA " + std::to_string(n)));
    escritor.Recebe(std::move(pagina));
  }
  ASSERT_TRUE(escritor.Conclui());
  // stderr is merged so any poppler error message lands in info.
  const std::string info = Poppler("pdfinfo", pdf, " 2>&1");
  EXPECT_TRUE(std::regex_search(
      info, std::regex("Pages: +" + std::to_string(kPaginas) + "\n")))
      << info;
  EXPECT_EQ(info.find("Error"), std::string::npos) << info;
  for (int n : {1, kLote, kLote + 1, kPaginas}) {
    const std::string numero = std::to_string(n);
    const std::string texto =
        Poppler("pdftotext -f " + numero + " -l " + numero, pdf);
    // find equals rfind only when "PAGINA" appears at most once, and the next check requires this
    // page's number, so no page shows another page's content.
    EXPECT_EQ(texto.find("PAGINA"), texto.rfind("PAGINA")) << texto;
    EXPECT_NE(texto.find("PAGINA " + numero + "\n"), std::string::npos)
        << texto;
  }
}

TEST_F(EscritorPdfTeste, CadaTextoUmOperador) {
  Pagina pagina;
  for (int n = 0; n < 30; ++n) {
    // Parentheses and a backslash must be escaped inside PDF string operands; "\\o" in C++ is a
    // single backslash.
    pagina.itens.push_back(
        Texto({10, 10.0 + 5 * n, 90, 5}, "AVATAR (n\\o) " + std::to_string(n)));
  }
  pagina.itens.push_back(Traco(TipoItem::Linha, {10, 200, 100, 0}, 0.2));
  const std::vector<std::string> conteudos = ConteudosDeTexto(Grava(pagina));
  ASSERT_EQ(conteudos.size(), 1u);
  // The rule draws no text, so 30 Tj or TJ operators mean one per text item.
  const std::regex operador(" T[jJ] ");
  const auto operadores = std::distance(
      std::sregex_iterator(conteudos[0].begin(), conteudos[0].end(), operador),
      std::sregex_iterator());
  EXPECT_EQ(operadores, 30) << conteudos[0];
  const std::string texto = Poppler("pdftotext", pasta_ / "pagina.pdf");
  EXPECT_NE(texto.find("AVATAR (n\\o) 29"), std::string::npos) << texto;
}

TEST_F(EscritorPdfTeste, TextoNuncaSaiDaCaixa) {
  // Eighty bold 14-point capitals cannot fit 30 mm, and a 2 mm high box is lower than the font.
  // Every alignment must therefore clip, with no ink outside and something dark inside.
  const std::string longo(80, 'M');
  struct Caso {
    const char* nome;
    Caixa caixa;
    Alinhamento alinhamento;
  } casos[] = {
      {"mais largo que a caixa", {20, 20, 30, 6}, Alinhamento::Esquerda},
      {"centrado e mais largo", {20, 20, 30, 6}, Alinhamento::Centro},
      {"à direita e mais largo", {20, 20, 30, 6}, Alinhamento::Direita},
      {"mais alto que a caixa", {20, 20, 70, 2}, Alinhamento::Esquerda},
  };
  for (const Caso& caso : casos) {
    Pagina pagina;
    pagina.itens.push_back(
        Texto(caso.caixa, longo, Negrito(14), caso.alinhamento));
    const Imagem imagem(Grava(pagina));
    ASSERT_TRUE(imagem.Valida());
    const auto [dentro, fora] = imagem.Tinta(caso.caixa);
    EXPECT_EQ(fora, 0) << caso.nome;
    EXPECT_LT(dentro, 80) << caso.nome;
  }
  Pagina pagina;
  pagina.itens.push_back(Texto({20, 20, 30, 6}, longo, Negrito(14)));
  const std::string texto = Poppler("pdftotext", Grava(pagina));
  // The shortened text is expected to end in an ellipsis.
  EXPECT_NE(texto.find("MM…"), std::string::npos) << texto;
}

// Where the text of a one-item page lies, in millimetres: left, right, top
// and bottom of its word box.
std::vector<double> CaixaDaPalavra(const fs::path& pdf) {
  const std::string html = Poppler("pdftotext -bbox", pdf);
  std::smatch m;
  const std::regex palavra(
      "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
      "yMax=\"([0-9.]+)\"");
  if (!std::regex_search(html, m, palavra)) return {};
  // pdftotext reports points; 25.4 / 72 turns them into millimetres, and the values are reordered
  // to left, right, top, bottom.
  const double mm = 25.4 / 72;
  return {std::stod(m[1]) * mm, std::stod(m[3]) * mm, std::stod(m[2]) * mm,
          std::stod(m[4]) * mm};
}

TEST_F(EscritorPdfTeste, AlinhamentoECentroVertical) {
  // The box spans 40 to 140 mm across and 50 to 70 mm down. That gives the expected 40, 90 and 140
  // and a vertical middle of 60.
  const Caixa caixa{40, 50, 100, 20};
  struct Caso {
    Alinhamento alinhamento;
    double esperado;  // the word's left edge, middle or right edge
  } casos[] = {
      {Alinhamento::Esquerda, 40},
      {Alinhamento::Centro, 90},
      {Alinhamento::Direita, 140},
  };
  for (const Caso& caso : casos) {
    Pagina pagina;
    pagina.itens.push_back(Texto(caixa, "PALAVRA", Fonte{}, caso.alinhamento));
    const std::vector<double> c = CaixaDaPalavra(Grava(pagina));
    ASSERT_EQ(c.size(), 4u);
    const double medido = caso.alinhamento == Alinhamento::Esquerda ? c[0]
                          : caso.alinhamento == Alinhamento::Direita
                              ? c[1]
                              : (c[0] + c[1]) / 2;
    EXPECT_NEAR(medido, caso.esperado, 0.3);
    EXPECT_NEAR((c[2] + c[3]) / 2, 60, 0.5);  // the box's middle
  }
}

TEST_F(EscritorPdfTeste, DesabilitadoEmCinza) {
  const Caixa caixa{10, 10, 60, 6};
  Pagina pagina;
  pagina.itens.push_back(Texto(caixa, "TEXTO"));
  // Enabled text is near black, below 60, while disabled text must draw a mid grey between 100 and
  // 200.
  EXPECT_LT(Imagem(Grava(pagina)).Tinta(caixa).first, 60);
  pagina.itens[0].habilitado = false;
  const int cinza = Imagem(Grava(pagina)).Tinta(caixa).first;
  EXPECT_GT(cinza, 100);
  EXPECT_LT(cinza, 200);
}

TEST_F(EscritorPdfTeste, LinhasEMoldurasComSuaEspessura) {
  Pagina pagina;
  pagina.itens.push_back(Traco(TipoItem::Linha, {10, 30, 80, 0}, 0.5));
  pagina.itens.push_back(Traco(TipoItem::Moldura, {10, 60, 50, 30}, 1));
  const Imagem imagem(Grava(pagina));
  ASSERT_TRUE(imagem.Valida());
  // The 0.5 mm line at 30 mm is about 5 pixels tall in the column at 50 mm. The column at 95 mm
  // lies past the line's end at 90 mm.
  EXPECT_NEAR(imagem.EscurosNaColuna(500, 200, 400), 5, 1);
  EXPECT_EQ(imagem.EscurosNaColuna(950, 200, 400), 0);  // past its end
  // The frame's top and bottom edges, 1 mm each, and nothing inside.
  EXPECT_NEAR(imagem.EscurosNaColuna(350, 550, 950), 20, 2);
  // Rows 62 to 88 mm lie inside the frame's 60 to 90 mm, so nothing is drawn there.
  EXPECT_EQ(imagem.EscurosNaColuna(350, 620, 880), 0);
  EXPECT_LT(imagem.Cinza(100, 750), 160);  // left edge
}

TEST_F(EscritorPdfTeste, ImagemMantemProporcaoNoCentroDaCaixa) {
  std::ifstream arquivo(std::string(QUV_FIXTURES) + "/../reports/gui/faixa.png",
                        std::ios::binary);
  std::string png{std::istreambuf_iterator<char>(arquivo), {}};
  ASSERT_FALSE(png.empty());
  // The 40 x 20 pixel image fills the 40 mm width of the square box and is 20 mm tall, centred
  // from 20 to 40 mm down. Pixel row 300 is inside it, while rows 150 and 450 are empty box space.
  Item imagem = Traco(TipoItem::Imagem, {10, 10, 40, 40}, 0);
  imagem.texto = "faixa.png";  // 40 x 20 pixels, red
  Item ausente = imagem;
  ausente.texto = "ausente.png";
  ausente.caixa.y = 60;
  Pagina pagina;
  pagina.itens = {imagem, ausente};
  const fs::path pdf = pasta_ / "imagem.pdf";
  // Only faixa.png is supplied to the writer, so the second item names an image the writer does
  // not have.
  EscritorPdf escritor(pdf.string(), "Teste", {{"faixa.png", png}});
  escritor.Recebe(pagina);
  ASSERT_TRUE(escritor.Conclui());
  const Imagem desenho(pdf);
  ASSERT_TRUE(desenho.Valida());
  EXPECT_NEAR(desenho.Cinza(300, 300), 76, 10);  // red in grey
  EXPECT_EQ(desenho.Cinza(300, 150), 255);
  EXPECT_EQ(desenho.Cinza(300, 450), 255);
  EXPECT_EQ(desenho.Tinta(ausente.caixa).first, 255);  // nothing drawn
}

// A writer with no page opens, yet Conclui fails and no file remains. A writer destroyed after a
// page but before Conclui leaves no file. An unwritable path fails to open while Recebe is still
// allowed, and GravaPDF of an empty report fails.
TEST_F(EscritorPdfTeste, SemPaginaOuSemDestinoNaoFicaArquivo) {
  const fs::path vazio = pasta_ / "vazio.pdf";
  {
    EscritorPdf escritor(vazio.string(), "Teste");
    EXPECT_TRUE(escritor.Aberto());
    EXPECT_FALSE(escritor.Conclui());
  }
  EXPECT_FALSE(fs::exists(vazio));

  const fs::path abandonado = pasta_ / "abandonado.pdf";
  {
    EscritorPdf escritor(abandonado.string(), "Teste");
    escritor.Recebe(Pagina{});
  }
  EXPECT_FALSE(fs::exists(abandonado));

  EscritorPdf semPasta((pasta_ / "falta" / "x.pdf").string(), "Teste");
  EXPECT_FALSE(semPasta.Aberto());
  semPasta.Recebe(Pagina{});
  EXPECT_FALSE(semPasta.Conclui());

  EXPECT_FALSE(GravaPDF(Relatorio{}, vazio.string()));
  EXPECT_FALSE(fs::exists(vazio));
}

}  // namespace
}  // namespace quv
