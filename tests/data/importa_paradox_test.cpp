/*
 * Tests ImportaParadox, which copies the five tables of an older installation (declarant,
 * establishments, stock, movements and corrections) from Paradox files into the SQLite base.
 * Helpers build the rows of each table, write them with teste::EscreveTabelaParadox and predict
 * the stored row with Esperada. ConfereLinha then checks only the columns the test names. Cenario
 * puts together a temporary base, a folder for the older files and a ProgressoGravado that records
 * the labels and bar positions the import reports. The tests cover the layout chosen by version,
 * appending versus replacing, a declarant without a version, empty tables, and failures partway
 * through.
 */
#include "data/importa_paradox.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "data/banco_teste.h"
#include "data/linha_tabela.h"
#include "data/paradox_teste.h"
#include "data/sequencia.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::LinhaEscrita;

// Every label and every position of the bar, in order.
class ProgressoGravado : public Progresso {
 public:
  // Labels are kept in order, including repeats, so the test can compare the whole sequence.
  void Rotulo(const std::string& texto) override { rotulos.push_back(texto); }
  // Each call is stored as a (position, maximum) pair.
  void Barra(long posicao, long maximo) override {
    barras.emplace_back(posicao, maximo);
  }

  std::vector<std::string> rotulos;
  std::vector<std::pair<long, long>> barras;
};

// A row of the older QuvD00 table; its version field is what the import reads to pick the layout
// of the other tables.
LinhaEscrita Declarante(const std::string& versao) {
  return {{"Versao", versao},
          {"Salario", "465,00"},
          {"Competencia", "200907"},
          {"TpIdent", "1"},
          {"Identificador", "11222333000181"},
          {"Alteracao", "2"},
          {"RazaoSoc", "DECLARANTE ANTIGO"},
          {"Endereco", "RUA DAS FLORES 10"},
          {"Cep", "70000000"},
          {"Uf", "DF"},
          {"DDD", "61"},
          {"Telefone", "33334444"},
          {"Ramal", "12"},
          {"DataCad", 40000},
          {"Contato", "JO\xC3O"},
          {"E_Mail", "joao@exemplo.com.br"},
          {"GerouArquivo", 1}};
}

const LinhaEscrita kEstabelecimento = {{"TIPOIDENTIFICADOR", "1"},
                                       {"IDENTIFICADOR", "11222333000181"},
                                       {"RAZAOSOCIAL", "CONSTRU\xC7\xC3O LTDA"},
                                       {"ENDERECO", "AV CENTRAL 1"},
                                       {"BAIRRO", "CENTRO"},
                                       {"CEP", "70040010"},
                                       {"UF", "DF"},
                                       {"CNAE", "45217"},
                                       {"MICROEMPRESA", "2"}};

// The second stock row has a blank COMPETENCIA, which Esperada turns into 0, and leaves the totals
// unset.
const std::vector<LinhaEscrita> kEstoques = {
    {{"COMPETENCIA", "200907"},
     {"TIPOIDENTIFICADOR", "1"},
     {"IDENTIFICADOR", "11222333000181"},
     {"ESTOQUEINICIAL", 5},
     {"TOTALADM", 2},
     {"TOTALDESL", 3},
     {"PRIMEIRADECLA", "2"},
     {"ALTERACAO", "1"}},
    {{"COMPETENCIA", ""},
     {"TIPOIDENTIFICADOR", "2"},
     {"IDENTIFICADOR", "00123456789012"},
     {"ESTOQUEINICIAL", 70000},
     {"PRIMEIRADECLA", "1"},
     {"ALTERACAO", "3"}}};

// A movement with every field filled; Cbo2000 only in tables that hold it.
LinhaEscrita Trabalhador(const std::string& pis, const std::string& tipoMov,
                         bool comCbo2000) {
  LinhaEscrita linha = {{"COMPETENCIA", "200907"},
                        {"TIPOIDENTIFICADOR", "1"},
                        {"IDENTIFICADOR", "11222333000181"},
                        {"PISPASEP", pis},
                        {"NOME", "JOS\xC9 DA CONCEI\xC7\xC3O"},
                        {"SEXO", "1"},
                        {"DATANASCIMENTO", "01011980"},
                        {"GRAUINSTRUCAO", "7"},
                        {"CBO", "99999"},
                        {"REMUNERACAO", "0000150000"},
                        {"HORATRAB", "44"},
                        {"DATAADMISSAO", "01072009"},
                        {"CTPS", "12345678"},
                        {"SERIECTPS", "0012"},
                        {"TIPOMOV", tipoMov},
                        {"DIADESL", "15"},
                        {"RACACOR", "2"},
                        {"DEFFISICO", "2"},
                        {"APRENDIZ", "2"},
                        {"UFCTPS", "DF"},
                        {"TPDEFFISICO", "0"}};
  // Only the version-207 layouts get the field; the 206 layouts are written without it.
  if (comCbo2000) linha["Cbo2000"] = "252105";
  return linha;
}

LinhaEscrita Acerto(bool comCbo2000) {
  // A correction is a movement row plus the ATUALIZACAO and COMPTDECL fields.
  LinhaEscrita linha = Trabalhador("10987654321", "31", comCbo2000);
  linha["ATUALIZACAO"] = "1";
  linha["COMPTDECL"] = "200908";
  return linha;
}

// The row the import should write: texts as they are, numbers as numbers,
// the competências as numbers (blank as 0), the skipped date-time left out.
LinhaTabela Esperada(const LinhaEscrita& escrita) {
  LinhaTabela linha;
  for (const auto& [nome, valor] : escrita) {
    // DataCad is a date-time the reader skips, so it has no expected value here; the test supplies
    // it separately.
    if (nome == "DataCad") continue;
    // Numbers written as 32-bit integers come back from the base as 64-bit integers, e.g.
    // ESTOQUEINICIAL 70000.
    if (auto* numero = std::get_if<std::int32_t>(&valor)) {
      linha[nome] = std::int64_t{*numero};
    } else if (nome == "COMPETENCIA" || nome == "Competencia" ||
               nome == "COMPTDECL") {
      const auto& texto = std::get<std::string>(valor);
      // "200907" becomes 200907 and "" becomes 0; any other non-numeric text would make stoll
      // throw here.
      linha[nome] = texto.empty() ? std::int64_t{0} : std::stoll(texto);
    } else {
      linha[nome] = std::get<std::string>(valor);
    }
  }
  return linha;
}

// Columns in the read row that are not in esperada are ignored; a missing column stops the check
// with ASSERT before at() could throw.
void ConfereLinha(const LinhaTabela& lida, const LinhaTabela& esperada) {
  for (const auto& [nome, valor] : esperada) {
    ASSERT_TRUE(lida.count(nome)) << nome;
    EXPECT_EQ(lida.at(nome), valor) << nome;
  }
}

// Counts by reading every row of the table.
std::int64_t Conta(Banco& banco, const std::string& tabela) {
  return static_cast<std::int64_t>(LeTodas(banco, tabela).size());
}

// The five tables of an older installation; the declarant's file is named
// in mixed case, as a Windows folder may hold it.
void EscreveAnteriores(const fs::path& pasta, const LinhaEscrita& declarante,
                       const std::vector<LinhaEscrita>& movimentos,
                       const std::vector<LinhaEscrita>& acertos,
                       bool comCbo2000) {
  // ASSERT_TRUE in a void helper only returns from the helper, so the calling test goes on and
  // fails later on its own checks.
  ASSERT_TRUE(teste::EscreveTabelaParadox(
      pasta / "QuvD00.DB", teste::CamposQuvD00Anterior(), {declarante}));
  ASSERT_TRUE(teste::EscreveTabelaParadox(
      pasta / "QUVESTABCAD.DB", teste::CamposEstabelecimentoAnterior(),
      {kEstabelecimento}));
  ASSERT_TRUE(teste::EscreveTabelaParadox(
      pasta / "QUVESTABESTQ.DB", teste::CamposEstoqueAnterior(), kEstoques));
  ASSERT_TRUE(teste::EscreveTabelaParadox(
      pasta / "QUVMOVCAD.DB", teste::CamposMovimentoAnterior(comCbo2000),
      movimentos));
  ASSERT_TRUE(teste::EscreveTabelaParadox(
      pasta / "QUVCADACERTO.DB", teste::CamposAcertoAnterior(comCbo2000),
      acertos));
}

// A fresh database, a folder for the older tables and a recorded progress.
struct Cenario {
  bool Importa(
      ModoImportacaoParadox modo = ModoImportacaoParadox::Acrescentando) {
    // The import gets the base's data, the folder of older files as a string, the mode and the
    // recorder, and returns whether it succeeded.
    return ImportaParadox(base.dados(), pasta.caminho().string(), modo,
                          progresso);
  }
  Banco& banco() { return base.banco(); }

  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  ProgressoGravado progresso;
};

// Version 207 added Cbo2000 to movements and corrections; an older table
// has no such field and the column is written empty.
TEST(ImportaAnterior, ImportaAsCincoTabelasConformeAVersao) {
  // Version 206 is written without Cbo2000 and version 207 with it.
  for (const auto& [versao, comCbo2000] :
       {std::pair{"206", false}, std::pair{"207", true}}) {
    SCOPED_TRACE(versao);
    Cenario c;
    std::vector<LinhaEscrita> movimentos = {
        Trabalhador("12345678901", "10", comCbo2000),
        Trabalhador("23456789012", "31", comCbo2000)};
    EscreveAnteriores(c.pasta.caminho(), Declarante(versao), movimentos,
                      {Acerto(comCbo2000)}, comCbo2000);
    // The declarant's DataCad is read before the import; the imported row is expected to keep this
    // value, since the older date-time is skipped.
    Valor dataCad = LeTodas(c.banco(), "QuvD00").at(0).at("DataCad");

    ASSERT_TRUE(c.Importa());

    auto declarantes = LeTodas(c.banco(), "QuvD00");
    ASSERT_EQ(declarantes.size(), 1u);
    LinhaTabela declarante = Esperada(Declarante(versao));
    // NUMREG 1 and a NULL CpfResponsavel are what the imported declarant row is expected to hold.
    declarante["NUMREG"] = std::int64_t{1};
    declarante["CpfResponsavel"] = nullptr;
    declarante["DataCad"] = dataCad;
    ConfereLinha(declarantes[0], declarante);

    LinhaTabela estabelecimento = Esperada(kEstabelecimento);
    // The expected numbering is 2, not 1: in these tests imported rows get NUMREG two apart (2,
    // 4).
    estabelecimento["NUMREG"] = std::int64_t{2};
    estabelecimento["NATJUR"] = nullptr;
    auto estabelecimentos = LeTodas(c.banco(), "QUVESTABCAD");
    ASSERT_EQ(estabelecimentos.size(), 1u);
    ConfereLinha(estabelecimentos[0], estabelecimento);

    auto estoques = LeTodas(c.banco(), "QUVESTABESTQ");
    ASSERT_EQ(estoques.size(), 2u);
    ConfereLinha(estoques[0], Esperada(kEstoques[0]));
    ConfereLinha(estoques[1], Esperada(kEstoques[1]));
    // The second stock row is numbered 4, two past the first.
    EXPECT_EQ(estoques[1].at("NUMREG"), Valor(std::int64_t{4}));

    auto lidos = LeTodas(c.banco(), "QUVMOVCAD");
    ASSERT_EQ(lidos.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      LinhaTabela movimento = Esperada(movimentos[i]);
      // i = 0 gives 2 and i = 1 gives 4.
      movimento["NUMREG"] = std::int64_t(2 + 2 * i);
      // Under 206 the column still exists in the base and holds an empty text.
      movimento["Cbo2000"] = std::string(comCbo2000 ? "252105" : "");
      ConfereLinha(lidos[i], movimento);
    }

    auto acertos = LeTodas(c.banco(), "QUVCADACERTO");
    ASSERT_EQ(acertos.size(), 1u);
    LinhaTabela acerto = Esperada(Acerto(comCbo2000));
    acerto["Cbo2000"] = std::string(comCbo2000 ? "252105" : "");
    ConfereLinha(acertos[0], acerto);

    // The declarant table reports under "Preparando" and has no label of its own; each non-empty
    // table then gets one label, and both establishment tables use the same text.
    EXPECT_EQ(c.progresso.rotulos,
              (std::vector<std::string>{
                  "Preparando os Dados para serem Importados.",
                  "Importando os Dados dos Estabelecimentos.",
                  "Importando os Dados dos Estabelecimentos.",
                  // One text, split to end the hex escape.
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                  "Importando as Movimenta\xE7\xF5"
                  "es.",
                  "Importando os Acertos."}));
    // Each table starts its bar at 0 with its row count as the maximum and advances by one per
    // row: QuvD00 and establishments have 1 row, stock and movements 2, corrections 1.
    EXPECT_EQ(c.progresso.barras,
              (std::vector<std::pair<long, long>>{{0, 1},
                                                  {1, 1},  // QuvD00
                                                  {0, 1},
                                                  {1, 1},
                                                  {0, 2},
                                                  {1, 2},
                                                  {2, 2},
                                                  {0, 2},
                                                  {1, 2},
                                                  {2, 2},
                                                  {0, 1},
                                                  {1, 1}}));
  }
}

// The declarant table is not among the four; only these four are emptied when replacing.
TEST(ImportaAnterior, SubstituindoEsvaziaAsQuatroTabelasAntes) {
  const struct {
    ModoImportacaoParadox modo;
    std::size_t linhas;
    std::int64_t numRegImportado;
  } casos[] = {{ModoImportacaoParadox::Acrescentando, 2, 4},
               {ModoImportacaoParadox::Substituindo, 1, 2}};
  const char* tabelas[] = {"QUVESTABCAD", "QUVESTABESTQ", "QUVMOVCAD",
                           "QUVCADACERTO"};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.linhas);
    Cenario c;
    // One existing row per table, numbered by the base's own sequence.
    for (const char* tabela : tabelas)
      InsereLinha(c.banco(), tabela,
                  {{"NUMREG", ProximoNumReg(c.banco(), tabela)},
                   {"TIPOIDENTIFICADOR", std::string("1")},
                   {"IDENTIFICADOR", std::string("99999999000191")}});
    // The full older base holds one row per table, identified by 11222333000181.
    ASSERT_TRUE(teste::EscreveBaseAnterior(c.pasta.caminho(), "207"));

    ASSERT_TRUE(c.Importa(caso.modo));

    for (const char* tabela : tabelas) {
      auto linhas = LeTodas(c.banco(), tabela);
      ASSERT_EQ(linhas.size(), caso.linhas) << tabela;
      EXPECT_EQ(linhas.back().at("NUMREG"), Valor(caso.numRegImportado))
          << tabela;
      EXPECT_EQ(linhas.back().at("IDENTIFICADOR"),
                Valor(std::string("11222333000181")))
          << tabela;
    }
  }
}

// A declarant without a version leaves no layout to read the rest by: the
// import fails and the current declarant stays as it was.
TEST(ImportaAnterior, DeclaranteSemVersaoFalha) {
  const struct {
    const char* nome;
    std::vector<LinhaEscrita> declarantes;
  } casos[] = {{"versao em branco", {Declarante("   ")}},
               {"ultima versao vazia", {Declarante("207"), Declarante("")}},
               {"sem declarante", {}}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Cenario c;
    ASSERT_TRUE(teste::EscreveBaseAnterior(c.pasta.caminho(), "207"));
    // Overwrites the declarant table that EscreveBaseAnterior wrote, this time named in upper
    // case.
    ASSERT_TRUE(teste::EscreveTabelaParadox(c.pasta.caminho() / "QUVD00.DB",
                                            teste::CamposQuvD00Anterior(),
                                            caso.declarantes));
    // Snapshot taken before the import so the declarant can be compared untouched afterwards.
    auto antes = LeTodas(c.banco(), "QuvD00");

    EXPECT_FALSE(c.Importa());

    // The version is checked before anything is written: the declarant is unchanged and no
    // establishment was imported.
    EXPECT_EQ(LeTodas(c.banco(), "QuvD00"), antes);
    EXPECT_EQ(Conta(c.banco(), "QUVESTABCAD"), 0);
  }
}

TEST(ImportaAnterior, TabelasSemRegistrosNadaImportam) {
  Cenario c;
  EscreveAnteriores(c.pasta.caminho(), Declarante("207"), {}, {}, true);
  ASSERT_TRUE(c.Importa());
  EXPECT_EQ(Conta(c.banco(), "QUVESTABCAD"), 1);
  EXPECT_EQ(Conta(c.banco(), "QUVMOVCAD"), 0);
  EXPECT_EQ(Conta(c.banco(), "QUVCADACERTO"), 0);
  // Only the preparing label and the two establishment labels; tables without rows add none.
  EXPECT_EQ(c.progresso.rotulos.size(), 3u);  // no label for empty tables
}

// The second movement takes NUMREG 5, already in use: its insert fails, the
// first movement stays and the corrections are not imported.
TEST(ImportaAnterior, FalhaDeGravacaoGuardaAsLinhasJaGravadas) {
  Cenario c;
  // A row already holding NUMREG 5 makes the second imported movement collide.
  InsereLinha(
      c.banco(), "QUVMOVCAD",
      {{"NUMREG", std::int64_t{5}}, {"PISPASEP", std::string("55555555555")}});
  // Setting the counter to 2 makes the first imported movement take 3 and the next one 5.
  c.banco().Executa("UPDATE TABELAS SET VALOR = 2 WHERE TABELA = 'QUVMOVCAD'");
  EscreveAnteriores(c.pasta.caminho(), Declarante("207"),
                    {Trabalhador("12345678901", "10", true),
                     Trabalhador("23456789012", "10", true),
                     Trabalhador("34567890123", "10", true)},
                    {Acerto(true)}, true);

  // The import stops at the failing insert; rows already written are not rolled back.
  EXPECT_FALSE(c.Importa());

  auto movimentos = LeTodas(c.banco(), "QUVMOVCAD");
  ASSERT_EQ(movimentos.size(), 2u);
  // The movement numbered 3 reads first, before the existing row numbered 5.
  EXPECT_EQ(movimentos[0].at("NUMREG"), Valor(std::int64_t{3}));
  EXPECT_EQ(movimentos[0].at("PISPASEP"), Valor(std::string("12345678901")));
  EXPECT_EQ(movimentos[1].at("PISPASEP"), Valor(std::string("55555555555")));
  // The establishment imported before the failure stays, and the corrections after it are never
  // reached.
  EXPECT_EQ(Conta(c.banco(), "QUVESTABCAD"), 1);
  EXPECT_EQ(Conta(c.banco(), "QUVCADACERTO"), 0);
}

// A truncated file, a missing file and a competência that is not a number each make the import
// fail.
TEST(ImportaAnterior, TabelaRecusadaFalha) {
  const struct {
    const char* nome;
    std::function<void(const fs::path&)> estraga;
  } casos[] = {
      {"movimentos truncados",
       [](const fs::path& p) { fs::resize_file(p / "QUVMOVCAD.DB", 3000); }},
      {"acertos ausentes",
       [](const fs::path& p) { fs::remove(p / "QUVCADACERTO.DB"); }},
      {"competencia que nao e numero",
       [](const fs::path& p) {
         LinhaEscrita movimento = Trabalhador("12345678901", "10", true);
         movimento["COMPETENCIA"] = "2009AB";
         // This ASSERT returns only from the lambda; the loop still runs the import on whatever
         // was written.
         ASSERT_TRUE(teste::EscreveTabelaParadox(
             p / "QUVMOVCAD.DB", teste::CamposMovimentoAnterior(true),
             {movimento}));
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Cenario c;
    EscreveAnteriores(c.pasta.caminho(), Declarante("207"),
                      {Trabalhador("12345678901", "10", true)}, {Acerto(true)},
                      true);
    // The damage is applied after all five tables are written, so the other tables are intact.
    caso.estraga(c.pasta.caminho());

    EXPECT_FALSE(c.Importa());

    // The establishment table comes before the damaged ones and stays imported; corrections never
    // get in.
    EXPECT_EQ(Conta(c.banco(), "QUVESTABCAD"), 1);
    EXPECT_EQ(Conta(c.banco(), "QUVCADACERTO"), 0);
  }
}

}  // namespace
}  // namespace quv
