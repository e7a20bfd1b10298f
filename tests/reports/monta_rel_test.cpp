/*
 * Exercises the loaders that turn the lines of a declaration file into report tables, and the
 * report built from those tables. Each test edits an ArquivoTeste, renders its lines and passes
 * them, with the fixture's context, to one loader. It then reads the establishment, movement and
 * adjustment rows back through EstabelecimentosRel, MovimentosRel and AcertosRel. PreparaLinhasRel
 * is also tested on its own for record order and filters. Every load in a test shares the
 * fixture's temporary database, so a later load replaces what an earlier one wrote, and a failed
 * load leaves the previous tables in place.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/abertura.h"
#include "data/banco_teste.h"
#include "declaration/arquivo_teste.h"
#include "reports/QuvMontaRel.h"
#include "reports/documento_teste.h"
#include "reports/relatorios_declaracao.h"
#include "reports/tabelas_rel.h"

namespace quv {
namespace {

using teste::AdmissaoTeste;
using teste::ArquivoTeste;
using teste::DesligamentoTeste;

// Builds an adjustment record: an admission turned into record type X, carrying the given update
// code and adjustment competence.
RegistroMovimento Acerto(const std::string& atualizacao,
                         const std::string& competencia) {
  RegistroMovimento x = AdmissaoTeste();
  x.tipoRegistro = "X";
  x.atualizacao = atualizacao;
  x.competenciaAcerto = competencia;
  return x;
}

// Copies the test file's first establishment under another identifier and company name, so several
// establishments share every other field.
RegistroB Estab(const std::string& identificador, const std::string& nome) {
  RegistroB b = ArquivoTeste().estabelecimentos[0];
  b.identificador = identificador;
  b.razaoSocial = nome;
  return b;
}

// Takes the movement by value and returns it assigned to another establishment, so a C record can
// sit under one B while naming a different one.
RegistroMovimento DoEstab(RegistroMovimento m, const std::string& ident) {
  m.identificador = ident;
  return m;
}

class MontaRelTest : public testing::Test {
 protected:
  CargaRel Movimentacao(const std::vector<std::string>& linhas) {
    return MontaMovimentacao(contexto_, linhas);
  }
  std::vector<EstabRel> Estabs() {
    return EstabelecimentosRel(base_.banco(), OrdemRel::Numerica);
  }

  teste::BaseTemporaria base_;
  ProgressoMudo progresso_;
  // Declared after base_ and progresso_ because members are built in declaration order, and the
  // context takes references from both.
  ContextoRel contexto_{base_.banco(), base_.dados().referencias(), progresso_};
};

// The connection's scratch table of the movements, made by the first load
// after the opening, carries only the indexes that a query reads; the
// database file's copy of the table keeps all of its own.
TEST_F(MontaRelTest, TabelaDeTrabalhoSoComOsIndicesLidos) {
  // The working tables are created before any load, so the first check sees the temp schema before
  // a load has added indexes to it.
  CriaTabelasTrabalho(base_.banco());
  auto indices = [&](const std::string& esquema) {
    std::set<std::string> nomes;
    // Each schema's sqlite_master lists its indexes: "temp" holds the connection's scratch copy of
    // the table and "main" the database file's copy.
    Comando c(base_.banco(), "SELECT name FROM " + esquema +
                                 ".sqlite_master WHERE type = 'index' AND "
                                 "tbl_name = 'QuvMovRel'");
    while (c.Proxima()) nomes.insert(c.Texto(0));
    return nomes;
  };
  const std::set<std::string> lidos = {"TabMovRelIndex1", "QUVMOVRELI3"};
  EXPECT_TRUE(indices("temp").empty());  // made by the first load
  EXPECT_EQ(indices("main").size(), 5u);
  ASSERT_TRUE(Movimentacao(ArquivoTeste().Linhas()).Ok());
  // The default test file yields two movement rows.
  EXPECT_EQ(MovimentosRel(base_.banco()).size(), 2u);
  EXPECT_EQ(indices("temp"), lidos);
  EXPECT_EQ(indices("main").size(), 5u);
}

TEST_F(MontaRelTest, EstabelecimentoComMovimentosTotalizaPorTipo) {
  ArquivoTeste arquivo;
  RegistroMovimento semTabela = AdmissaoTeste();
  // Type 99 is the one the totals below leave out. The movement itself is still stored, which is
  // why three rows come back.
  semTabela.tipoMovimento = "99";
  arquivo.movimentos[0].push_back(semTabela);
  CargaRel carga = Movimentacao(arquivo.Linhas());
  ASSERT_TRUE(carga.Ok()) << carga.mensagem;
  EXPECT_EQ(carga.competencia, "032011");
  auto estabs = Estabs();
  ASSERT_EQ(estabs.size(), 1u);
  const EstabRel& e = estabs[0];
  EXPECT_EQ(e.identificador, "11222333000181");
  EXPECT_EQ(e.emprPriDia, "10");
  EXPECT_EQ(e.cnae, "4711302");
  // The type missing from TABTIPOMOV counts in neither total.
  EXPECT_EQ(e.totAdm, "1");
  EXPECT_EQ(e.totDes, "1");
  EXPECT_EQ(e.totReempr, "1");
  EXPECT_EQ(e.totSemJC, "1");
  EXPECT_EQ(e.totPriEmpr, "0");
  // The test expects 10 employees on both the first and the last day, with one counted admission
  // and one counted dismissal.
  EXPECT_EQ(e.totUltDia, "10");
  auto movimentos = MovimentosRel(base_.banco());
  ASSERT_EQ(movimentos.size(), 3u);
  EXPECT_EQ(movimentos[0].razaoSocial, "EMPRESA MODELO LTDA");
  EXPECT_EQ(movimentos[0].remuneracao, "00250000");
  EXPECT_EQ(movimentos[0].cbo, "00000");
  // The admission has no dismissal day; the second row, the dismissal, carries day 10.
  EXPECT_EQ(movimentos[0].diaDeslig, "");
  EXPECT_EQ(movimentos[1].diaDeslig, "10");
  EXPECT_TRUE(AcertosRel(base_.banco()).empty());
}

// Which establishments each loader writes: B+X, B+B, a run of C broken by
// a C of another establishment.
TEST_F(MontaRelTest, LinhasDeCadaEstabelecimentoPorCarga) {
  ArquivoTeste arquivo;
  arquivo.estabelecimentos = {
      Estab("11222333000181", "PRIMEIRA"), Estab("22333444000190", "SEGUNDA"),
      Estab("33444555000101", "TERCEIRA"), Estab("44555666000112", "QUARTA")};
  // Each block of movements goes to one establishment in order. The second gets none and the third
  // only adjustments. The fourth holds a C of its own followed by a C naming the first
  // establishment.
  arquivo.movimentos = {
      {AdmissaoTeste()},
      {},
      {Acerto("2", "012011"), Acerto("4", "012011"), Acerto("1", "      ")},
      {DoEstab(AdmissaoTeste(), "44555666000112"),
       DoEstab(DesligamentoTeste(), "11222333000181")}};
  const auto linhas = arquivo.Linhas();

  struct Caso {
    const char* nome;
    // All three loaders share this signature, so one table of cases runs each of them over the
    // same lines.
    CargaRel (*carga)(ContextoRel&, const std::vector<std::string>&);
    std::vector<std::string> identificadores;
    std::size_t movimentos;
    std::size_t acertos;
  } casos[] = {
      {"completa",
       MontaMovimentacao,
       {"11222333000181", "33444555000101", "44555666000112"},
       2,
       1},
      {"estabelecimentos",
       MontaEstabelecimentos,
       {"11222333000181", "22333444000190", "33444555000101", "44555666000112"},
       0,
       0},
      {"selecionados",
       MontaMovimentosSelecionados,
       {"11222333000181", "44555666000112"},
       2,
       0},
  };
  // Each case loads over the previous case's tables, so the counts show what that loader alone
  // wrote. The full load leaves out the second establishment, which has no lines below it. The
  // establishment load writes every B and no movements. The selected load writes only the first
  // and fourth, the identifiers the C records carry.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ASSERT_TRUE(caso.carga(contexto_, linhas).Ok());
    std::vector<std::string> identificadores;
    for (const EstabRel& e : Estabs())
      identificadores.push_back(e.identificador);
    EXPECT_EQ(identificadores, caso.identificadores);
    EXPECT_EQ(MovimentosRel(base_.banco()).size(), caso.movimentos);
    EXPECT_EQ(AcertosRel(base_.banco()).size(), caso.acertos);
  }
  // Loads in full again because the selected load left no adjustments. Of the three adjustments,
  // only update 2 with competence 012011 is kept.
  ASSERT_TRUE(MontaMovimentacao(contexto_, linhas).Ok());
  auto acertos = AcertosRel(base_.banco());
  ASSERT_EQ(acertos.size(), 1u);
  EXPECT_EQ(acertos[0].competencia, "012011");
  EXPECT_EQ(acertos[0].atualizacao, "2");
  auto estabs = Estabs();
  // Index 1 is the third establishment, because the second is absent from the full load. Having
  // only adjustments, it totals no admissions.
  EXPECT_EQ(estabs[1].totAdm, "0");
  EXPECT_EQ(estabs[1].totUltDia, "10");
}

TEST_F(MontaRelTest, CnaeDoLayoutAntigo) {
  struct Caso {
    const char* classe;
    const char* digitos;
    const char* cnae;
  } casos[] = {{"47113", "02", "4711302"}, {"47113", "99", "47113"}};
  // Class 47113 with digits 02 gives the seven-digit 4711302; with digits 99 the CNAE is the class
  // alone, 47113.
  for (const Caso& caso : casos) {
    ArquivoTeste arquivo;
    arquivo.tamanho = kTamanhoAntigo;
    arquivo.a.campo2 = "1";
    arquivo.estabelecimentos[0].classeAntiga = caso.classe;
    arquivo.estabelecimentos[0].cnae = caso.digitos;
    ASSERT_TRUE(MontaEstabelecimentos(contexto_, arquivo.Linhas()).Ok());
    EXPECT_EQ(Estabs().at(0).cnae, caso.cnae);
  }
}

// A field a report converts that is not a number stops the load with the
// line, and keeps the tables of the previous load.
TEST_F(MontaRelTest, NumerosInvalidosDaoMensagemDeEstrutura) {
  // A first good load fills the tables that each failed load below must leave untouched.
  ASSERT_TRUE(Movimentacao(ArquivoTeste().Linhas()).Ok());
  struct Caso {
    const char* nome;
    void (*estraga)(ArquivoTeste&);
    const char* trecho;
  } casos[] = {
      {"primeiro dia",
       [](ArquivoTeste& a) { a.estabelecimentos[0].estoqueInicial = "00A10"; },
       "Linha 2: o total de empregados no primeiro dia"_cp},
      {"salario",
       [](ArquivoTeste& a) { a.movimentos[0][1].remuneracao = "0025X000"; },
       "Linha 4: o salário mensal"_cp},
      {"competencia do acerto",
       [](ArquivoTeste& a) {
         a.movimentos[0].push_back(Acerto("2", "0A2011"));
       },
       "Linha 5: a competência do acerto"_cp},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ArquivoTeste arquivo;
    caso.estraga(arquivo);
    std::vector<std::string> linhas = arquivo.Linhas();
    CargaRel carga = Movimentacao(linhas);
    // The message holds the out-of-pattern text followed by the line and the field that failed.
    EXPECT_NE(carga.mensagem.find(kForaDoPadrao), std::string::npos);
    EXPECT_NE(carga.mensagem.find(caso.trecho), std::string::npos)
        << carga.mensagem;
    // These are still the two rows of the first good load, because the failed load kept the
    // previous tables.
    EXPECT_EQ(MovimentosRel(base_.banco()).size(), 2u);
    // PreparaLinhasRel, which takes no database, reports the same line and field on its own.
    carga = PreparaLinhasRel(linhas, FiltroRel::Nenhum,
                             base_.dados().referencias());
    EXPECT_NE(carga.mensagem.find(caso.trecho), std::string::npos);
  }
}

TEST_F(MontaRelTest, EstruturaEFiltros) {
  const Referencias& ref = base_.dados().referencias();
  ArquivoTeste arquivo;
  RegistroMovimento semTabela = AdmissaoTeste();
  // Type 02 is left out by the admission filter, even though the record started as an admission.
  // pisZero keeps type 20 and counts as an admission.
  semTabela.tipoMovimento = "02";
  RegistroMovimento pisZero = AdmissaoTeste();
  pisZero.pisPasep = "00000000000";
  arquivo.movimentos[0].push_back(semTabela);
  arquivo.movimentos[0].push_back(pisZero);
  const auto linhas = arquivo.Linhas();
  struct Caso {
    FiltroRel filtro;
    std::vector<std::string> tiposMov;
  } casos[] = {
      {FiltroRel::Nenhum, {"20", "31", "02", "20"}},
      {FiltroRel::Admissoes, {"20", "20"}},
      {FiltroRel::Desligamentos, {"31"}},
      {FiltroRel::PisZerado, {"20"}},
  };
  for (const Caso& caso : casos) {
    // PreparaLinhasRel filters the vector in place, so each case starts from a fresh copy.
    std::vector<std::string> filtradas = linhas;
    ASSERT_TRUE(PreparaLinhasRel(filtradas, caso.filtro, ref).Ok());
    std::vector<std::string> tipos;
    for (const std::string& l : filtradas)
      if (l[0] == 'C') tipos.push_back(l.substr(65, 2));
    EXPECT_EQ(tipos, caso.tiposMov);
  }

  struct Estrutura {
    std::vector<std::string> linhas;
    std::string mensagem;
  } estruturas[] = {
      {{}, kArquivoVazio},
      {{linhas[0]}, kForaDoPadrao},
      {{linhas[1], linhas[0]},
       std::string(kForaDoPadrao) +
           "\r\rRegistro \"A\" não é o primeiro no arquivo."_cp},
      {{linhas[0], linhas[2]},
       std::string(kForaDoPadrao) +
           "\r\rRegistro \"B\" não é o segundo no arquivo."_cp},
      {{"a" + linhas[0].substr(1), "b" + linhas[1].substr(1)}, ""},
  };
  // Empty input gives kArquivoVazio. An A alone, or records out of order, give kForaDoPadrao
  // followed by which record is out of place. Lowercase record letters pass with no message.
  for (Estrutura& e : estruturas)
    EXPECT_EQ(PreparaLinhasRel(e.linhas, FiltroRel::Nenhum, ref).mensagem,
              e.mensagem);
  std::vector<std::string> comZ = {linhas[0], linhas[1], "Z"};
  // The SemRegistroZ filter drops the trailing Z line, leaving A and B.
  ASSERT_TRUE(PreparaLinhasRel(comZ, FiltroRel::SemRegistroZ, ref).Ok());
  EXPECT_EQ(comZ.size(), 2u);
}

TEST_F(MontaRelTest, ArquivoVazioNaoTemRegistros) {
  EXPECT_EQ(Movimentacao({}).mensagem, kNenhumRegistro);
  EXPECT_EQ(MontaEstabelecimentos(contexto_, {}).mensagem, kNenhumRegistro);
  EXPECT_EQ(MontaEncerramentos(contexto_, {}).mensagem, kNenhumRegistro);
  EXPECT_EQ(MontaSemMovimento(contexto_, {}).mensagem, kArquivoVazio);
}

TEST_F(MontaRelTest, EncerramentosESemMovimento) {
  ArquivoTeste arquivo;
  arquivo.estabelecimentos = {Estab("11222333000181", "PRIMEIRA"),
                              Estab("22333444000190", "SEGUNDA"),
                              Estab("33444555000101", "TERCEIRA")};
  // Alteration code 3 makes the second establishment the only one the closures loader writes, and
  // its CNAE comes out as 0.
  arquivo.estabelecimentos[1].alteracao = "3";
  arquivo.movimentos = {{AdmissaoTeste()}, {}, {Acerto("2", "012011")}};
  auto linhas = arquivo.Linhas();
  ASSERT_TRUE(MontaEncerramentos(contexto_, linhas).Ok());
  auto estabs = Estabs();
  ASSERT_EQ(estabs.size(), 1u);
  EXPECT_EQ(estabs[0].razaoSocial, "SEGUNDA");
  EXPECT_EQ(estabs[0].cnae, "0");

  // The no-movement load runs over the same lines with a Z record appended at the end.
  linhas.push_back("Z");
  ASSERT_TRUE(MontaSemMovimento(contexto_, linhas).Ok());
  estabs = Estabs();
  // Both establishments without C records are listed, including the third, which has only an
  // adjustment. Its last-day total is padded to five digits.
  ASSERT_EQ(estabs.size(), 2u);
  EXPECT_EQ(estabs[0].razaoSocial, "SEGUNDA");
  EXPECT_EQ(estabs[0].totUltDia, "00010");
  EXPECT_EQ(estabs[1].razaoSocial, "TERCEIRA");

  // In the default file every establishment has movements, so the load ends with
  // kSemEstabSemMovimento.
  linhas = ArquivoTeste().Linhas();
  EXPECT_EQ(MontaSemMovimento(contexto_, linhas).mensagem,
            kSemEstabSemMovimento);
}

// The no-movement list of a file titles its month after "Competência: ",
// also when record A holds a month that does not exist.
TEST_F(MontaRelTest, SemMovimentoTituloDaCompetencia) {
  struct Caso {
    const char* competencia;
    std::string titulo3;
  } casos[] = {
      {"032010", "Competência: MARÇO DE 2010"_cp},
      {"132010", "Competência: Competência inválida"_cp},
  };
  // Month 13 does not exist, so the title keeps the same prefix and falls back to the
  // invalid-competence text.
  for (const Caso& caso : casos) {
    ArquivoTeste arquivo;
    arquivo.a.competencia = caso.competencia;
    // The added establishment has no movements, which gives the no-movement report something to
    // list and so a first page to search.
    arquivo.estabelecimentos.push_back(Estab("22333444000190", "SEGUNDA"));
    arquivo.movimentos.push_back({});
    PedidoRel pedido;
    pedido.relatorio = RelatorioMov::SemMovimentacao;
    SaidaRel saida = RelatorioDeLinhas(contexto_, arquivo.Linhas(), false,
                                       pedido, {"15/03/2011", "4.06"});
    ASSERT_EQ(saida.relatorios.size(), 1u) << saida.mensagem;
    // Coleta runs the report's producer to the end and gathers all its pages into one Relatorio.
    const Relatorio relatorio = Coleta(saida.relatorios[0]);
    ASSERT_FALSE(relatorio.paginas.empty());
    EXPECT_NE(ItemComTexto(relatorio.paginas[0], caso.titulo3), nullptr)
        << caso.competencia;
  }
}

}  // namespace
}  // namespace quv
