/*
 * Tests the page engine that lays bands out on pages. The page header from the callback goes on
 * every page and the title on the first only. Column and group headers repeat where a page
 * continues, followed by details, group footers and a closing summary. Bands stack top to bottom,
 * and a band that does not fit starts a new page. With a DestinoPaginas, each page is handed over
 * as the next one starts and Conclui returns none; without one, Conclui returns them all. The
 * arithmetic in the comments counts the room as 287 mm less a 10 mm top margin.
 */
#include "reports/motor_relatorio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/documento_teste.h"

namespace quv {
namespace {

// A band of `altura` millimetres holding one line of text at its top.
Banda BandaTexto(const std::string& texto, double altura) {
  Banda banda;
  // The text sits at offset 0 in a 100 mm column. The band's height is set afterwards, so it does
  // not depend on the font.
  AcrescentaTexto(banda, kEsquerda, 0, 100, texto, FonteRelatorio(8));
  banda.altura = altura;
  return banda;
}

MotorRelatorio Motor() {
  // Every page gets a 20 mm header naming its page number, which lets each test see where a page
  // begins.
  return MotorRelatorio([](int pagina) {
    return BandaTexto("Pagina " + std::to_string(pagina), 20);
  });
}

// The texts of each page.
std::vector<std::vector<std::string>> Textos(const Relatorio& relatorio) {
  std::vector<std::vector<std::string>> paginas;
  for (const Pagina& pagina : relatorio.paginas)
    paginas.push_back(TextosDaPagina(pagina));
  return paginas;
}

std::vector<std::string> Detalhes(int de, int ate) {
  std::vector<std::string> textos;
  // The range is half-open: Detalhes(24, 49) gives "D 24" through "D 48".
  for (int i = de; i < ate; ++i) textos.push_back("D " + std::to_string(i));
  return textos;
}

std::vector<std::string> Junta(std::vector<std::string> a,
                               const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Page 1 has 287 - 10 - 20 - 10 - 5 = 242 mm for details, 24 of 10 mm;
// the next pages 287 - 10 - 20 - 5 = 252 mm, 25 of them.
TEST(RelatorioMotor, CabecalhoEmTodaPaginaETituloSoNaPrimeira) {
  MotorRelatorio motor = Motor();
  motor.Titulo(BandaTexto("TITULO", 10));
  motor.CabecalhoColunas(BandaTexto("COL", 5));
  for (int i = 0; i < 60; ++i)
    motor.Detalhe(BandaTexto("D " + std::to_string(i), 10));
  motor.Resumo(BandaTexto("FIM", 10));
  Relatorio relatorio = motor.Conclui("Lista");

  EXPECT_EQ(relatorio.titulo, "Lista");
  auto paginas = Textos(relatorio);
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(paginas[0], Junta({"Pagina 1", "TITULO", "COL"}, Detalhes(0, 24)));
  EXPECT_EQ(paginas[1], Junta({"Pagina 2", "COL"}, Detalhes(24, 49)));
  EXPECT_EQ(paginas[2],
            Junta(Junta({"Pagina 3", "COL"}, Detalhes(49, 60)), {"FIM"}));
  // The last detail on page 1 starts at 10 + 20 + 10 + 5 + 23 × 10 = 275 mm.
  EXPECT_DOUBLE_EQ(relatorio.paginas[0].itens.back().caixa.y, 275);
  EXPECT_TRUE(FalhasDeLayout(relatorio).empty());
}

TEST(RelatorioMotor, ResumoQueNaoCabeVaiParaNovaPagina) {
  MotorRelatorio motor = Motor();
  for (int i = 0; i < 25; ++i)
    motor.Detalhe(BandaTexto("D " + std::to_string(i), 10));
  // Below the header page 1 has 257 mm, and the 25 details use 250. The 10 mm summary cannot
  // follow them, so it opens page 2 alone.
  motor.Resumo(BandaTexto("FIM", 10));
  auto paginas = Textos(motor.Conclui(""));
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[0], Junta({"Pagina 1"}, Detalhes(0, 25)));
  EXPECT_EQ(paginas[1], (std::vector<std::string>{"Pagina 2", "FIM"}));
}

TEST(RelatorioMotor, SemDetalheNaoHaPaginas) {
  MotorRelatorio motor = Motor();
  motor.Titulo(BandaTexto("TITULO", 10));
  motor.CabecalhoColunas(BandaTexto("COL", 5));
  motor.CabecalhoGrupo(BandaTexto("G", 5));
  motor.Resumo(BandaTexto("FIM", 10));
  // Title, headers and summary alone make no page; pages only start with a detail.
  EXPECT_TRUE(motor.Conclui("x").paginas.empty());
}

// Counts the pages it receives and the details the engine had been given
// when each arrived.
class RegistraEntregas : public DestinoPaginas {
 public:
  // Reads through detalhes, so it must be set before the engine delivers its first page.
  void Recebe(Pagina pagina) override {
    textos.push_back(TextosDaPagina(pagina));
    detalhesDados.push_back(*detalhes);
  }
  const int* detalhes = nullptr;
  std::vector<std::vector<std::string>> textos;
  std::vector<int> detalhesDados;
};

// A page goes out when the next one starts, the last one at Conclui; the
// pages are the ones the collecting engine answers, and the engine keeps
// none of them.
TEST(RelatorioMotor, EntregaCadaPaginaAoComecarASeguinte) {
  int dados = 0;
  RegistraEntregas destino;
  destino.detalhes = &dados;
  MotorRelatorio motor(
      [](int pagina) {
        return BandaTexto("Pagina " + std::to_string(pagina), 20);
      },
      destino);
  MotorRelatorio coletor = Motor();
  for (MotorRelatorio* m : {&motor, &coletor}) {
    m->Titulo(BandaTexto("TITULO", 10));
    m->CabecalhoColunas(BandaTexto("COL", 5));
  }
  for (dados = 0; dados < 60; ++dados) {
    motor.Detalhe(BandaTexto("D " + std::to_string(dados), 10));
    coletor.Detalhe(BandaTexto("D " + std::to_string(dados), 10));
  }
  // Page 1 went out while detail 24 was being added and page 2 at detail 49, the details that each
  // open a new page.
  EXPECT_EQ(destino.detalhesDados, (std::vector<int>{24, 49}));
  const Relatorio sobra = motor.Conclui("Lista");
  EXPECT_EQ(sobra.titulo, "Lista");
  // Conclui delivered the last page to the destination, so the returned report has the title but
  // no pages.
  EXPECT_TRUE(sobra.paginas.empty());
  EXPECT_EQ(destino.textos, Textos(coletor.Conclui("Lista")));

  RegistraEntregas vazio;
  // A summary with no details delivers nothing, just as the collecting engine returns no pages.
  MotorRelatorio semDetalhe([](int) { return BandaTexto("P", 20); }, vazio);
  semDetalhe.Resumo(BandaTexto("FIM", 10));
  semDetalhe.Conclui("");
  EXPECT_TRUE(vazio.textos.empty());
}

// Page 1 holds 25 bands of 10 mm below the page header (250 of 257 mm):
// the group header would fit, its first detail not.
TEST(RelatorioMotor, CabecalhoDeGrupoFicaComSeuPrimeiroDetalhe) {
  MotorRelatorio motor = Motor();
  for (int i = 0; i < 25; ++i)
    motor.Detalhe(BandaTexto("D " + std::to_string(i), 10));
  motor.CabecalhoGrupo(BandaTexto("G", 5));
  motor.Detalhe(BandaTexto("D 25", 10));
  auto paginas = Textos(motor.Conclui(""));
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[0], Junta({"Pagina 1"}, Detalhes(0, 25)));
  EXPECT_EQ(paginas[1], (std::vector<std::string>{"Pagina 2", "G", "D 25"}));
}

TEST(RelatorioMotor, GrupoQueContinuaRepeteSeuCabecalho) {
  MotorRelatorio motor = Motor();
  motor.CabecalhoColunas(BandaTexto("COL", 7));
  // Below the 20 mm page header, the 7 mm columns and the 10 mm group header leave 240 mm, room
  // for 24 details. Page 2 repeats both headers with the same room, so details 24 to 29 continue
  // there before G2.
  motor.CabecalhoGrupo(BandaTexto("G1", 10));
  for (int i = 0; i < 30; ++i)
    motor.Detalhe(BandaTexto("D " + std::to_string(i), 10));
  motor.CabecalhoGrupo(BandaTexto("G2", 10));
  motor.Detalhe(BandaTexto("E", 10));
  motor.Resumo(BandaTexto("FIM", 10));
  auto paginas = Textos(motor.Conclui(""));
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[0], Junta({"Pagina 1", "COL", "G1"}, Detalhes(0, 24)));
  EXPECT_EQ(paginas[1],
            Junta(Junta({"Pagina 2", "COL", "G1"}, Detalhes(24, 30)),
                  {"G2", "E", "FIM"}));
}

// Each group on a page of its own, a subgroup repeated below its group on
// the page it continues on, a footer closing each group; a group without
// details prints neither header nor footer.
TEST(RelatorioMotor, GrupoEmPaginaNovaComSubgrupoERodape) {
  MotorRelatorio motor = Motor();
  // With both options set, each group starts on a fresh page and its header returns on the page it
  // continues on.
  const OpcoesGrupo novaPagina{true, true};
  motor.CabecalhoGrupo(BandaTexto("G1", 10), novaPagina);
  motor.CabecalhoSubgrupo(BandaTexto("S1", 10));
  motor.Detalhe(BandaTexto("D 0", 10));
  motor.CabecalhoSubgrupo(BandaTexto("S2", 10));
  for (int i = 1; i < 25; ++i)
    motor.Detalhe(BandaTexto("D " + std::to_string(i), 10));
  motor.RodapeGrupo(BandaTexto("T1", 10));
  // The VAZIO group gets no details, so neither its header nor its footer TV is printed, and no
  // page opens for it.
  motor.CabecalhoGrupo(BandaTexto("VAZIO", 10), novaPagina);
  motor.RodapeGrupo(BandaTexto("TV", 10));
  motor.CabecalhoGrupo(BandaTexto("G2", 10), novaPagina);
  motor.Detalhe(BandaTexto("E", 10));
  motor.RodapeGrupo(BandaTexto("T2", 10));
  auto paginas = Textos(motor.Conclui(""));
  ASSERT_EQ(paginas.size(), 3u);
  // On page 1, G1, S1, D 0 and S2 take 40 of the 257 mm, leaving room for D 1 to D 21. Page 2
  // repeats G1 and the current subgroup S2, but not S1.
  EXPECT_EQ(paginas[0],
            Junta({"Pagina 1", "G1", "S1", "D 0", "S2"}, Detalhes(1, 22)));
  EXPECT_EQ(paginas[1],
            Junta(Junta({"Pagina 2", "G1", "S2"}, Detalhes(22, 25)), {"T1"}));
  EXPECT_EQ(paginas[2],
            (std::vector<std::string>{"Pagina 3", "G2", "E", "T2"}));
}

TEST(RelatorioMotor, GrupoSemRepeticaoNaoVoltaNaPaginaSeguinte) {
  MotorRelatorio motor = Motor();
  // With both options off, page 1 fits G and 24 details (250 of 257 mm), and page 2 continues
  // without G.
  motor.CabecalhoGrupo(BandaTexto("G", 10), {false, false});
  for (int i = 0; i < 26; ++i)
    motor.Detalhe(BandaTexto("D " + std::to_string(i), 10));
  auto paginas = Textos(motor.Conclui(""));
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[1], Junta({"Pagina 2"}, Detalhes(24, 26)));
}

TEST(RelatorioMotor, BandaMaiorQueAPaginaECortadaNaMargem) {
  MotorRelatorio motor = Motor();
  motor.Detalhe(BandaTexto("D 0", 10));
  Banda alta;
  for (int i = 0; i < 40; ++i)
    AcrescentaTexto(alta, kEsquerda, i * 10, 50, "L " + std::to_string(i),
                    FonteRelatorio(8));
  motor.Detalhe(alta);
  motor.Detalhe(BandaTexto("D 2", 10));
  Relatorio relatorio = motor.Conclui("");
  auto paginas = Textos(relatorio);
  ASSERT_EQ(paginas.size(), 3u);
  EXPECT_EQ(paginas[0], (std::vector<std::string>{"Pagina 1", "D 0"}));
  // The tall band starts page 2 on its own. It keeps only L 0 to L 25, the lines at offsets up to
  // 250 mm within the 257 mm below the header, and D 2 goes on to page 3.
  ASSERT_EQ(paginas[1].size(), 1u + 26);
  EXPECT_EQ(paginas[1].back(), "L 25");
  EXPECT_EQ(paginas[2], (std::vector<std::string>{"Pagina 3", "D 2"}));
  EXPECT_TRUE(FalhasDeLayout(relatorio).empty());
}

}  // namespace
}  // namespace quv
