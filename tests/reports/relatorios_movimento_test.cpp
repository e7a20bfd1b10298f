/*
 * Checks the movement reports built from a DadosRel, along with the display helpers of
 * exibicao_rel. The fixture builds small reference tables with ReferenciasRel and a DadosRel of
 * three establishments, four movements and five corrections. Contexto bundles those references
 * with emission data, a title and a competence prefix for every layout call. The tests read pages
 * back through documento_teste and check grouping, order and totals, and that FalhasDeLayout finds
 * nothing, also with the longest values.
 */
#include "reports/relatorios_movimento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/banco_teste.h"
#include "reports/documento_teste.h"
#include "reports/exibicao_rel.h"

namespace quv {
namespace {

// One or two entries per table the reports look up. The movement type "99" used below has no entry
// here.
Referencias ReferenciasRel() {
  Referencias r;
  r.AcrescentaTipoMov({"20", "REEMPREGO", "1"});
  r.AcrescentaTipoMov({"31", "DISPENSA SEM JUSTA CAUSA", "2"});
  r.AcrescentaCBO(ClassificacaoCBO::Cbo2000,
                  {"411005", "AUXILIAR DE ESCRITORIO", "1"});
  r.AcrescentaCBO(ClassificacaoCBO::Cbo, {"39310", "AUXILIAR ANTIGO", "1"});
  r.Acrescenta(TabelaCodigo::RacaCor, {"2", "BRANCA", ""});
  r.Acrescenta(TabelaCodigo::Instrucao, {"07", "MEDIO COMPLETO", ""});
  r.Acrescenta(TabelaCodigo::Cnae20, {"4711302", "SUPERMERCADOS", ""});
  r.Acrescenta(TabelaCodigo::Cnae, {"47113", "COMERCIO ANTIGO", ""});
  r.AcrescentaUF({"SP", "SAO PAULO", "01000", "19999", "11"});
  return r;
}

// Tipo "1" is shown as a CNPJ. The cnae has an entry in ReferenciasRel, so its description appears
// on the page.
EstabRel Estab(const std::string& identificador, const std::string& nome) {
  EstabRel e;
  e.tipo = "1";
  e.identificador = identificador;
  e.razaoSocial = nome;
  e.cep = "01001000";
  e.uf = "SP";
  e.cnae = "4711302";
  e.microEmp = "1";
  e.emprPriDia = "10";
  e.totAdm = "1";
  e.totDes = "1";
  e.totUltDia = "10";
  return e;
}

// Tipo and identificador are copied from the establishment, which is what ties the movement to
// that establishment's page. The remuneracao "00385172" is displayed as "3.851,72".
MovimentoRel Movimento(const EstabRel& e, const std::string& nome,
                       const std::string& tipoMov) {
  MovimentoRel m;
  m.tipo = e.tipo;
  m.identificador = e.identificador;
  m.pisPasep = "12000000019";
  m.nome = nome;
  m.sexo = "1";
  m.nascimento = "01011990";
  m.admissao = "01032011";
  m.instrucao = "07";
  m.remuneracao = "00385172";
  m.tipoMov = tipoMov;
  m.racaCor = "2";
  m.defFisico = "1";
  m.tpDefFisico = "3";
  m.cbo2000 = "411005";
  m.aprendiz = "2";
  m.ctps = "12345";
  m.serieCtps = "001";
  m.ufCtps = "SP";
  return m;
}

class RelatoriosMovimento : public testing::Test {
 protected:
  RelatoriosMovimento() {
    EstabRel a = Estab("11222333000181", "ALFA COMERCIO");
    EstabRel b = Estab("00000000000191", "BETA SERVICOS");
    // With tipo "2", the 14-character identifier "00123456789012" is displayed as "CEI:
    // 12345.67890-12".
    b.tipo = "2";
    b.identificador = "00123456789012";
    // The third establishment has no movements. The reports that list movements give one page each
    // to the other two.
    dados_.estabelecimentos = {a, b, Estab("99888777000166", "SEM MOVIMENTO")};
    dados_.movimentos = {Movimento(a, "ZECA", "20"), Movimento(a, "ANA", "31"),
                         Movimento(a, "BRUNO", "99"),
                         Movimento(b, "CARLOS", "20")};
    // Four corrections for the first establishment with update codes 1, 2, 2 and 3.
    // AcertosTotalizadosPorTipoDeAtualizacao checks the totals these produce.
    MovimentoRel acerto = Movimento(a, "DORA", "20");
    acerto.competencia = "012011";
    for (const char* codigo : {"1", "2", "2", "3"}) {
      acerto.atualizacao = codigo;
      dados_.acertos.push_back(acerto);
    }
    // A fifth correction for an identifier absent from estabelecimentos. It must not be listed.
    acerto.identificador = "55555555000155";
    dados_.acertos.push_back(acerto);
  }

  ContextoLayout Contexto() const {
    return {referencias_, {"15/03/2011", "3.15"}, "TITULO", "Competência: "_cp};
  }

  // The default initializer fills referencias_ before the constructor body runs.
  Referencias referencias_ = ReferenciasRel();
  DadosRel dados_;
};

// Worked cases: a PIS is grouped 3.5.2.1. A five-digit competence is read as if it had a leading
// zero. Eight salary digits carry two implied decimals, and an already formatted salary passes
// unchanged. The deficiency type is shown only when the deficiency flag is "1". Without cbo2000,
// CboDoMovimento gives "ERRO", while CboComAntigo falls back to the old CBO. CNAE lookups try the
// current table, then the old one, and give "" if neither has the code. A month of 13 or
// non-digits gives the invalid text.
TEST(ExibicaoRel, RegrasDeExibicao) {
  const Referencias ref = ReferenciasRel();
  MovimentoRel semCbo2000;
  semCbo2000.cbo = "39310";
  MovimentoRel ctpsSemUf;
  ctpsSemUf.ctps = "12345";
  ctpsSemUf.serieCtps = "001";
  struct Caso {
    std::string obtido;
    std::string esperado;
  } casos[] = {
      {IdentificadorExibido("1", "11222333000181"), "CNPJ: 11.222.333/0001-81"},
      {IdentificadorExibido("2", "00123456789012"), "CEI: 12345.67890-12"},
      {PisExibido("12000000019"), "120.00000.01-9"},
      {CepExibido("01001000"), "01001-000"},
      {DataExibida("01032011"), "01/03/2011"},
      {CompetenciaExibida("12011"), "01/2011"},
      {SalarioExibido("00385172"), "3.851,72"},
      {SalarioExibido("3.851,72"), "3.851,72"},
      {SalarioExibido("12345678"), "123.456,78"},
      {DeficienciaExibida("1"), "SIM"},
      {DeficienciaExibida("2"), "NÃO"_cp},
      {TipoDeficienciaExibido("1", "5"), "MÚLTIPLA"_cp},
      {TipoDeficienciaExibido("1", "9"), "TIPO INVÁLIDO"_cp},
      {TipoDeficienciaExibido("2", "3"), ""},
      {AprendizExibido("1"), "SIM"},
      {AprendizExibido(" "), "NÃO INFORMADO"_cp},
      {RacaCorExibida(ref, "2"), "BRANCA"},
      {RacaCorExibida(ref, ""), "NÃO INFORMADO"_cp},
      {CboComAntigo(ref, semCbo2000).descricao, "AUXILIAR ANTIGO"},
      {CboDoMovimento(ref, semCbo2000).descricao, "ERRO"},
      {CtpsDoMovimento(ref, ctpsSemUf).numero, "12345001"},
      {DescricaoCnae(ref, "4711302"), "SUPERMERCADOS"},
      {DescricaoCnae(ref, "47113"), "COMERCIO ANTIGO"},
      {DescricaoCnae(ref, "9999999"), ""},
      {PorteExibido("2", TextosPorte::Resumo), "Empresa pequeno porte"},
      {PorteExibido("3", TextosPorte::Acertos),
       "Empresa/órgão não classificados"_cp},
      {PorteExibido("7", TextosPorte::Resumo), ""},
      {SexoExibido("2", TextosSexo::Curto), "FEM"},
      {TextoCompetencia("032009"), "Competência: MARÇO DE 2009"_cp},
      {TextoCompetencia("132009"), "Competência inválida"_cp},
      {TextoCompetencia("AB2009"), "Competência inválida"_cp},
      {ItemSelecao(Estab("11222333000181", "ALFA")),
       "CNPJ - 11.222.333/0001-81 - ALFA"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(caso.obtido, caso.esperado);
}

TEST_F(RelatoriosMovimento, ListaCompletaUmaPaginaPorEstabelecimento) {
  // In alphabetical order ANA is the first row on the first page. The establishment without
  // movements gets no page.
  Relatorio r = TRelGerMov(dados_, OrdemMovimentos::Alfabetica, Contexto());
  ASSERT_EQ(r.paginas.size(), 2u);
  EXPECT_EQ(ValorDoCampo(r.paginas[0], "Razão Social"_cp), "ALFA COMERCIO");
  EXPECT_EQ(ValorDoCampo(r.paginas[1], "Razão Social"_cp), "BETA SERVICOS");
  EXPECT_EQ(ValorDoCampo(r.paginas[1], "Identificador"), "CEI: 12345.67890-12");
  EXPECT_EQ(ValorDoCampo(r.paginas[0], "Salário Mensal"_cp), "3.851,72");
  EXPECT_EQ(ValorDoCampo(r.paginas[0], "Nome do Empregado"), "ANA");
  // The type missing from TABTIPOMOV is listed with a blank description.
  const auto textos = TextosDaPagina(r.paginas[0]);
  // BRUNO's type is missing from the references but he is still listed.
  EXPECT_NE(std::find(textos.begin(), textos.end(), "BRUNO"), textos.end());
  EXPECT_NE(std::find(textos.begin(), textos.end(), "SUPERMERCADOS"),
            textos.end());
}

TEST_F(RelatoriosMovimento, PorTipoAgrupaAdmissoesAntesDeDesligamentos) {
  Relatorio r = TRelMovMen(dados_, Contexto());
  ASSERT_EQ(r.paginas.size(), 2u);
  std::vector<std::string> textos = TextosDaPagina(r.paginas[0]);
  // A missing text yields textos.size(), which compares as the last position.
  auto posicao = [&](const std::string& t) {
    return std::find(textos.begin(), textos.end(), t) - textos.begin();
  };
  // Rows with no type description come first, then type 20 with its rows, then type 31 with its
  // rows.
  EXPECT_LT(posicao("BRUNO"), posicao("REEMPREGO"));
  EXPECT_LT(posicao("REEMPREGO"), posicao("ZECA"));
  EXPECT_LT(posicao("ZECA"), posicao("DISPENSA SEM JUSTA CAUSA"));
  EXPECT_LT(posicao("DISPENSA SEM JUSTA CAUSA"), posicao("ANA"));
}

TEST_F(RelatoriosMovimento, AcertosTotalizadosPorTipoDeAtualizacao) {
  Relatorio r = TRelMovMenAc(dados_, Contexto());
  ASSERT_GE(r.paginas.size(), 1u);
  const Pagina& p = r.paginas[0];
  EXPECT_EQ(ValorDoCampo(p, "Tot.Reg."), "3");
  EXPECT_EQ(ValorDoCampo(p, "Tot. Inclusões"_cp), "2");
  EXPECT_EQ(ValorDoCampo(p, "Tot. Exclusões"_cp), "1");
  EXPECT_EQ(ValorDoCampo(p, "Competência"_cp), "01/2011");
  // The correction of an establishment without its row is not listed.
  for (const Pagina& pagina : r.paginas)
    EXPECT_EQ(ItemComTexto(pagina, "CNPJ: 55.555.555/0001-55"), nullptr);
}

TEST_F(RelatoriosMovimento, AdmDesComTotalPorEstabelecimento) {
  Relatorio r = TRelAdmDes(dados_, Contexto());
  ASSERT_EQ(r.paginas.size(), 2u);
  // Names are sorted, and the establishment total counts all three of its movements.
  EXPECT_EQ(Coluna(r.paginas[0], "Nome do Empregado"),
            (std::vector<std::string>{"ANA", "BRUNO", "ZECA"}));
  EXPECT_EQ(ValorAoLado(r.paginas[0], "Total do Estabelecimento:"), "3");
  EXPECT_EQ(Coluna(r.paginas[0], "Salário Mensal"_cp).front(), "3.851,72");
}

// Every layout keeps its texts in their boxes, with long values and on
// many pages.
TEST_F(RelatoriosMovimento, LayoutsSemFalhas) {
  // 40-character names and 40 extra movements, alternating types 20 and 31, plus 40 extra
  // corrections push every layout onto long values and several pages.
  for (EstabRel& e : dados_.estabelecimentos)
    e.razaoSocial = std::string(40, 'W');
  for (int i = 0; i < 40; ++i) {
    MovimentoRel m = dados_.movimentos[0];
    m.nome = std::string(40, 'M');
    m.tipoMov = i % 2 ? "20" : "31";
    dados_.movimentos.push_back(m);
    MovimentoRel a = dados_.acertos[0];
    a.nome = m.nome;
    dados_.acertos.push_back(a);
  }
  const ContextoLayout c = Contexto();
  const Relatorio relatorios[] = {
      TRelGerMov(dados_, OrdemMovimentos::Numerica, c),
      TRelMovMen(dados_, c),
      TRelMovMenAc(dados_, c),
      TRelEstabInf(dados_.estabelecimentos, c),
      TRelAdmDes(dados_, c),
      TRelPisZerado(dados_, c),
      TRelEncAtiv(dados_.estabelecimentos, c),
      TRelSemMov(dados_.estabelecimentos, c),
  };
  for (const Relatorio& r : relatorios) {
    EXPECT_FALSE(r.paginas.empty());
    EXPECT_EQ(FalhasDeLayout(r), std::vector<std::string>{});
  }
}

// With the reference tables' longest descriptions and every code the
// fields may hold, no layout cuts a caption or a value to fit its box.
TEST_F(RelatoriosMovimento, TextosMaisLongosFicamInteiros) {
  // Uses the full reference tables of a temporary base instead of the small fixture tables.
  teste::BaseTemporaria base;
  for (EstabRel& e : dados_.estabelecimentos) {
    e.razaoSocial = std::string(40, 'W');
    e.cnae = "2854200";  // the longest CNAE description
    e.microEmp = "3";
  }
  const EstabRel& e = dados_.estabelecimentos[0];
  dados_.movimentos.clear();
  dados_.acertos.clear();
  const char* tipos[] = {"10", "20", "25", "31", "32", "35", "40",
                         "43", "45", "50", "60", "70", "80"};
  // 26 rows cycle through all 13 types twice. instrucao goes from "01" to "11", as for i = 10 it
  // is i % 11 + 1 = 11. The other fields alternate so that every display branch is hit. Each
  // movement is also pushed as a correction, with update codes cycling 1, 2, 3.
  for (int i = 0; i < 26; ++i) {
    MovimentoRel m = Movimento(e, std::string(40, 'M'), tipos[i % 13]);
    m.instrucao = NumeroComZeros(i % 11 + 1, 2);
    m.tpDefFisico = std::string(1, "1234569"[i % 7]);
    m.aprendiz = i % 3 == 0 ? " " : "1";
    m.racaCor = i % 2 ? "" : "9";
    m.cbo2000 = i % 2 ? "910115" : "999999";  // the longest, and unknown
    m.ufCtps = i % 2 ? "SP" : "";
    m.remuneracao = "99999999";
    dados_.movimentos.push_back(m);
    m.atualizacao = std::string(1, "123"[i % 3]);
    m.competencia = "122010";
    dados_.acertos.push_back(m);
  }
  // The longest title and the longest competence text the prefix can form.
  const ContextoLayout c{
      base.dados().referencias(),
      {"15/03/2011", "3.15"},
      "RELAÇÃO COMPLETA DA MOVIMENTAÇÃO - ORDEM ALFABÉTICA"_cp,
      "Competência: Competência inválida"_cp};
  const Relatorio relatorios[] = {
      TRelGerMov(dados_, OrdemMovimentos::Alfabetica, c),
      TRelMovMen(dados_, c),
      TRelMovMenAc(dados_, c),
      TRelEstabInf(dados_.estabelecimentos, c),
      TRelAdmDes(dados_, c),
      TRelPisZerado(dados_, c),
      TRelEncAtiv(dados_.estabelecimentos, c),
      TRelSemMov(dados_.estabelecimentos, c),
  };
  for (const Relatorio& r : relatorios) {
    EXPECT_FALSE(r.paginas.empty());
    EXPECT_EQ(FalhasDeLayout(r), std::vector<std::string>{}) << r.titulo;
  }
}

TEST_F(RelatoriosMovimento, SemLinhasSemPaginas) {
  const ContextoLayout c = Contexto();
  DadosRel vazio;
  vazio.estabelecimentos = dados_.estabelecimentos;
  // Establishments without movements give no pages, and TRelSemMov with no establishments gives
  // none either.
  EXPECT_TRUE(TRelGerMov(vazio, OrdemMovimentos::Numerica, c).paginas.empty());
  EXPECT_TRUE(TRelAdmDes(vazio, c).paginas.empty());
  EXPECT_TRUE(TRelSemMov({}, c).paginas.empty());
}

}  // namespace
}  // namespace quv
