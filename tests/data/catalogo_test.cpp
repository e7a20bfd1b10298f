/*
 * Tests the new database built from the catalogue: each reference file loaded into its table,
 * every declared index, the TABELAS numbering rows, the one declarant at 4.06, NUMREG numbering
 * one row at a time and in batches, LimpaTabela, a computed stock column, and a folder with spaces
 * in its name. Each test works on its own BaseTemporaria copy of the template database.
 */
#include "data/catalogo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/banco_teste.h"
#include "data/consultas.h"
#include "data/sequencia.h"

namespace quv {
namespace {

namespace fs = std::filesystem;

// Lines of a reference file after its header.
std::int64_t LinhasDeDados(const fs::path& arquivo) {
  std::ifstream entrada(arquivo);
  std::string linha;
  // Starting at -1 leaves the header out: a header-only file gives 0, and an empty or missing file
  // gives -1.
  std::int64_t linhas = -1;
  while (std::getline(entrada, linha)) ++linhas;
  return linhas;
}

// Every reference file of data/ref has its table in a new database, named
// as the file, holding one row per line of the file. The postal code ranges
// are left out: the loader turns them into the TABCEP bitmaps.
TEST(Catalogo, CadaArquivoDeReferenciaEstaNaSuaTabela) {
  teste::BaseTemporaria base;
  // data/ref is found two levels above the fixtures folder.
  const fs::path pasta =
      fs::path(QUV_FIXTURES).parent_path().parent_path() / "data" / "ref";
  int arquivos = 0;
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    const fs::path& arquivo = entrada.path();
    // The postal code ranges have no table of their own, so they are skipped.
    if (arquivo.extension() != ".csv" || arquivo.stem() == "tabcep_faixas")
      continue;
    ++arquivos;
    const std::string tabela = arquivo.stem().string();
    // NOCASE allows the file stem and the table name to differ in case; value_or(0) makes a null
    // result fail as 0.
    ASSERT_EQ(base.banco()
                  .Escalar("SELECT COUNT(*) FROM sqlite_master WHERE "
                           "type = 'table' AND name = ? COLLATE NOCASE",
                           {tabela})
                  .value_or(0),
              1)
        << tabela;
    EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM " + tabela),
              LinhasDeDados(arquivo))
        << tabela;
  }
  // A fixed count of 14 stops the test from passing when files are missing or the folder is empty.
  EXPECT_EQ(arquivos, 14);
}

TEST(Catalogo, CriaOsIndicesDeCadaTabela) {
  teste::BaseTemporaria base;
  for (const auto& tabela : Catalogo())
    for (const auto& indice : tabela.indices)
      EXPECT_EQ(base.banco()
                    .Escalar("SELECT COUNT(*) FROM sqlite_master WHERE "
                             "type = 'index' AND name = ?",
                             {indice.nome})
                    .value_or(0),
                1)
          << indice.nome;
}

TEST(Catalogo, TabelasTemAsLinhasDaNumeracao) {
  teste::BaseTemporaria base;
  // Tables that start numbering at 1.
  const char* numeradas[] = {
      "QUVCADACERTO",      "QUVCASO6",         "QUVERRO",
      "QUVESTABCAD",       "QUVESTABESTQ",     "QUVESTABREL",
      "QUVESTQANALISADOR", "QUVMOVCAD",        "QUVMOVREL",
      "QUVPISZERADO",      "TABACERTOEXTRATO", "TABAUTOREXTRATO",
      "TABAUXACERTO",      "TABDOVRAEXTRATO",  "TABESTABCNAE",
      "TABESTABEXTRATO"};
  for (const char* nome : numeradas)
    EXPECT_EQ(base.banco().Escalar("SELECT VALOR FROM TABELAS WHERE TABELA = ?",
                                   {std::string(nome)}),
              1)
        << nome;
  // These three start at 0.
  for (const char* nome : {"TABCNAE20", "TABCNAEDEPARA", "TABDEFFISICO"})
    EXPECT_EQ(base.banco().Escalar("SELECT VALOR FROM TABELAS WHERE TABELA = ?",
                                   {std::string(nome)}),
              0);
  // 16 tables at 1 plus 3 at 0 give 19, so TABELAS holds no other row.
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM TABELAS"), 19);
}

TEST(Catalogo, NovaBaseTemUmDeclaranteNaVersao406ComData) {
  teste::BaseTemporaria base;
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QuvD00"), 1);
  EXPECT_EQ(base.banco().Escalar("SELECT Versao FROM QuvD00"), 406);
  EXPECT_EQ(base.banco().Escalar(
                "SELECT COUNT(*) FROM QuvD00 WHERE DataCad IS NOT NULL"),
            1);
}

TEST(Sequencia, ProximoNumRegCresceDeDoisEmDois) {
  teste::BaseTemporaria base;
  // From a stored 10, the first call returns 11 and stores 12, the second returns 13 and stores
  // 14.
  base.banco().Executa(
      "UPDATE TABELAS SET VALOR = 10 WHERE TABELA = 'QUVMOVCAD'");
  EXPECT_EQ(ProximoNumReg(base.banco(), "QUVMOVCAD"), 11);
  EXPECT_EQ(ProximoNumReg(base.banco(), "QUVMOVCAD"), 13);
  EXPECT_EQ(base.banco().Escalar(
                "SELECT VALOR FROM TABELAS WHERE TABELA = 'QUVMOVCAD'"),
            14);
  // An unknown table name throws instead of starting a new counter.
  EXPECT_THROW(ProximoNumReg(base.banco(), "NAOEXISTE"), ErroBanco);
}

TEST(Sequencia, NumeracaoEmLoteDaOsNumerosDeProximoNumRegEGuardaNoFim) {
  teste::BaseTemporaria base;
  Banco& banco = base.banco();
  banco.Executa("UPDATE TABELAS SET VALOR = 10 WHERE TABELA = 'QUVERRO'");
  // Hands out the same numbers as ProximoNumReg but writes nothing until Guarda.
  NumeracaoEmLote numeracao(banco, "QUVERRO");
  EXPECT_EQ(numeracao.Proximo(), 11);
  EXPECT_EQ(numeracao.Proximo(), 13);
  auto valor = [&] {
    return banco.Escalar("SELECT VALOR FROM TABELAS WHERE TABELA = 'QUVERRO'");
  };
  EXPECT_EQ(valor(), 10);  // nothing stored before Guarda
  numeracao.Guarda();
  EXPECT_EQ(valor(), 14);
  // After Guarda, single-row numbering continues from the stored 14, giving 15.
  EXPECT_EQ(ProximoNumReg(banco, "QUVERRO"), 15);

  // Guarda with no number taken leaves the counter at 1.
  NumeracaoEmLote semUso(banco, "QUVCASO6");
  semUso.Guarda();
  EXPECT_EQ(
      banco.Escalar("SELECT VALOR FROM TABELAS WHERE TABELA = 'QUVCASO6'"), 1);
  NumeracaoEmLote inexistente(banco, "NAOEXISTE");
  // An unknown table throws at the first Proximo, not when the object is built.
  EXPECT_THROW(inexistente.Proximo(), ErroBanco);
}

TEST(Sequencia, LimpaTabelaEsvaziaERecomecaANumeracao) {
  teste::BaseTemporaria base;
  Banco& banco = base.banco();
  for (int i = 0; i < 3; ++i)
    banco.Executa("INSERT INTO QuvErro (NUMREG, Sequenci) VALUES (?, '00001')",
                  {ProximoNumReg(banco, "QUVERRO")});
  // Emptying the table resets its counter, so the next NUMREG is 2 again.
  EXPECT_TRUE(LimpaTabela(banco, "QuvErro"));
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvErro"), 0);
  EXPECT_EQ(ProximoNumReg(banco, "QUVERRO"), 2);
  // A name carrying a second statement is refused with false and runs nothing, so QuvD00 keeps its
  // row.
  EXPECT_FALSE(LimpaTabela(banco, "QuvErro; DROP TABLE QuvD00"));
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvD00"), 1);
}

// A scratch table made when first emptied is looked up when emptied again;
// the look leaves the connection free to drop a table.
TEST(Sequencia, LimpaTabelaFeitaAoLimparNaoPrendeAConexao) {
  teste::BaseTemporaria base;
  Banco& banco = base.banco();
  // The first call makes the scratch table and the second finds it already there.
  EXPECT_TRUE(LimpaTabela(banco, "QuvMovRel"));
  EXPECT_TRUE(LimpaTabela(banco, "QuvMovRel"));
  // The DROP can succeed only if no statement from that look-up is still pending on the
  // connection.
  EXPECT_NO_THROW(banco.ExecutaScript(
      "CREATE TEMP TABLE Provisoria (A); DROP TABLE temp.Provisoria"));
}

TEST(Catalogo, EstoqueFinalCalculado) {
  teste::BaseTemporaria base;
  // estoquefinal is computed rather than passed, and the inputs 5, 2 and 3 come out as 4.
  qryGeraRegsEstq(base.banco(), 1, 201001, "1", "11222333000181", 5, 2, 3);
  EXPECT_EQ(base.banco().Escalar("SELECT estoquefinal FROM QUVESTABESTQ"), 4);
  auto linhas = qryRegsEstq(base.banco(), 201001);
  ASSERT_EQ(linhas.size(), 1u);
  // The flags come back from qryRegsEstq as text.
  EXPECT_EQ(std::get<std::string>(linhas[0]["PRIMEIRADECLA"]), "2");
  EXPECT_EQ(std::get<std::string>(linhas[0]["ALTERACAO"]), "1");
}

TEST(Catalogo, PastaComBrancosNoNome) {
  // The folder's parent has spaces in its name, and it is removed beforehand so TDataMod has to
  // create it.
  auto pasta =
      std::filesystem::temp_directory_path() / "quv com brancos" / "Tabelas";
  std::filesystem::remove_all(pasta.parent_path());
  {
    TDataMod dados(pasta.string());
    EXPECT_TRUE(std::filesystem::exists(pasta / kArquivoBanco));
  }
  // The whole parent folder is removed so no later run finds an old database there.
  std::filesystem::remove_all(pasta.parent_path());
}

}  // namespace
}  // namespace quv
