/*
 * Tests RecuperaBaseAnterior, which looks in a temporary database's folder for the five Paradox
 * tables of an older installation, asks once through InteracaoTeste whether to recover them, and
 * then either imports them or deletes them. The tables are either empty placeholder files made by
 * CriaVazio or real tables written by EscreveBaseAnterior. The tests pass true to InteracaoTeste
 * where recovery is accepted and false where it is refused. Each test then checks the questions
 * recorded, the files left in the folder, the rows in the database and the single error message. A
 * failed recovery must leave both the folder and the database as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "base/arquivos.h"
#include "base/literal_cp1252.h"
#include "data/abertura.h"
#include "data/banco_teste.h"
#include "data/paradox_teste.h"
#include "interacao_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::InteracaoTeste;

// The exact question expected, built as Windows-1252 bytes through the _cp literal with \r between
// its two sentences, and compared byte for byte with what InteracaoTeste records.
const char* const kPergunta =
    "Foi encontrada uma base de dados de uma versão anterior.\r"_cp
    "Deseja que o QUV recupere esses dados?";

// The temporary ofstream creates or truncates the file and closes it at once, leaving zero bytes.
void CriaVazio(const fs::path& arquivo) { std::ofstream{arquivo}; }

// Empty files named as the five tables of an older installation, with
// their index files.
void CriaArquivosAnteriores(const fs::path& pasta) {
  // Names in mixed case such as QuvEstabEstq.db still count as the tables, since the tests that
  // use them get the question. The .PX, .XG0 and .YG1 index files must go with the tables when
  // recovery is refused.
  for (const char* nome :
       {"QUVD00.DB", "QuvEstabEstq.db", "QUVESTABCAD.DB", "QUVMOVCAD.DB",
        "QUVCADACERTO.DB", "QUVMOVCAD.PX", "QUVMOVCAD.XG0", "QUVMOVCAD.YG1"})
    CriaVazio(pasta / nome);
}

// Names only, without the folder, because callers compare them with plain names such as notas.txt.
std::vector<std::string> Arquivos(const fs::path& pasta) {
  return ListaArquivos((pasta / "*").string());
}

// QUVCADACERTO.DB is missing, so the set is incomplete: nothing is asked, the call still succeeds
// and nothing is deleted.
TEST(RecuperaBaseAnterior, SemAsCincoTabelasNadaPergunta) {
  teste::BaseTemporaria base;
  for (const char* nome :
       {"QUVD00.DB", "QUVESTABESTQ.DB", "QUVESTABCAD.DB", "QUVMOVCAD.DB"})
    CriaVazio(base.pasta() / nome);
  InteracaoTeste interacao(true);
  EXPECT_TRUE(RecuperaBaseAnterior(base.dados(), interacao));
  EXPECT_TRUE(interacao.perguntas.empty());
  EXPECT_EQ(ListaArquivos((base.pasta() / "*.DB").string()).size(), 4u);
}

// On refusal the older files are deleted but unrelated files such as notas.txt stay, and a second
// call finds nothing left to ask about.
TEST(RecuperaBaseAnterior, RecusadaApagaOsArquivosAnteriores) {
  teste::BaseTemporaria base;
  CriaArquivosAnteriores(base.pasta());
  CriaVazio(base.pasta() / "notas.txt");
  InteracaoTeste interacao(false);
  EXPECT_TRUE(RecuperaBaseAnterior(base.dados(), interacao));
  ASSERT_EQ(interacao.perguntas.size(), 1u);
  EXPECT_EQ(interacao.perguntas[0], kPergunta);
  // Every remaining name must be notas.txt or start with kArquivoBanco, the database's own files;
  // rfind(prefix, 0) == 0 tests the prefix.
  for (const auto& nome : Arquivos(base.pasta()))
    EXPECT_TRUE(nome == "notas.txt" || nome.rfind(kArquivoBanco, 0) == 0)
        << nome;
  // The tables are gone, so this second call asks nothing and the count stays at one.
  EXPECT_TRUE(RecuperaBaseAnterior(base.dados(), interacao));
  EXPECT_EQ(interacao.perguntas.size(), 1u);
}

// Empty files cannot be read as Paradox tables, so the accepted import fails. The folder listing
// must be identical, and the version row still reads 406.
TEST(RecuperaBaseAnterior, FalhaMantemOsArquivos) {
  teste::BaseTemporaria base;
  CriaArquivosAnteriores(base.pasta());
  auto antes = Arquivos(base.pasta());
  InteracaoTeste interacao(true);
  EXPECT_FALSE(RecuperaBaseAnterior(base.dados(), interacao));
  EXPECT_EQ(Arquivos(base.pasta()), antes);
  EXPECT_EQ(base.banco().Escalar("SELECT Versao FROM QuvD00"), 406);
}

// Real tables of version 205 plus an empty index file. After import each of the four other tables
// holds its one row, QuvD00 holds the old declarant, and every non-database file, the index
// included, is deleted.
TEST(RecuperaBaseAnterior, ImportaApagaOsArquivosEMarca406) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "205"));
  CriaVazio(base.pasta() / "QUVMOVCAD.PX");
  InteracaoTeste interacao(true);
  EXPECT_TRUE(RecuperaBaseAnterior(base.dados(), interacao));
  EXPECT_EQ(interacao.perguntas.size(), 1u);
  Banco& banco = base.banco();
  EXPECT_EQ(banco.Escalar("SELECT Versao FROM QuvD00"), 406);
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvD00 WHERE RazaoSoc = ?",
                          {"DECLARANTE ANTIGO"}),
            1);
  for (const char* tabela :
       {"QUVESTABCAD", "QUVESTABESTQ", "QUVMOVCAD", "QUVCADACERTO"})
    EXPECT_EQ(banco.Escalar(std::string("SELECT COUNT(*) FROM ") + tabela), 1)
        << tabela;
  for (const auto& nome : Arquivos(base.pasta()))
    EXPECT_EQ(nome.rfind(kArquivoBanco, 0), 0u) << nome;
}

TEST(RecuperaBaseAnterior, FalhaNoMeioNaoDeixaLinhasImportadas) {
  // The corrections' table is cut short, after four tables imported; the
  // next attempt must not find their rows already there.
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "209"));
  // Cutting the file to 100 bytes makes the last table unreadable after the others were read.
  fs::resize_file(base.pasta() / "QUVCADACERTO.DB", 100);
  InteracaoTeste interacao(true);
  EXPECT_FALSE(RecuperaBaseAnterior(base.dados(), interacao));
  Banco& banco = base.banco();
  for (const char* tabela : {"QUVESTABCAD", "QUVESTABESTQ", "QUVMOVCAD"})
    EXPECT_EQ(banco.Escalar(std::string("SELECT COUNT(*) FROM ") + tabela), 0)
        << tabela;
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvD00 WHERE RazaoSoc = ?",
                          {"DECLARANTE ANTIGO"}),
            0);
  // The *.DB pattern matched only the four older tables in the first test, so five here means none
  // of the older tables was deleted.
  EXPECT_EQ(ListaArquivos((base.pasta() / "*.DB").string()).size(), 5u);
}

// Each case spoils one table of a version-209 base and expects exactly one error message naming
// the table and the cause. {PASTA} stands for the temporary folder, which changes for each base.
TEST(RecuperaBaseAnterior, FalhaNomeiaATabelaEOMotivo) {
  struct Caso {
    const char* nome;
    std::function<bool(const fs::path&)> estraga;
    std::string mensagem;
  } casos[] = {
      {"tabela cortada",
       [](const fs::path& pasta) {
         // The header still announces a block that the cut file no longer holds, which the
         // expected message reports.
         fs::resize_file(pasta / "QUVCADACERTO.DB", 100);
         return true;
       },
       "Tabela Paradox {PASTA}/QUVCADACERTO.DB recusada: o cabeçalho "_cp
       "indica 1 blocos, além do fim do arquivo."_cp},
      {"competência que não é número",
       [](const fs::path& pasta) {
         // Replaces the stock table with one row whose COMPETENCIA is not numeric. The result is
         // whether pxlib wrote it.
         return teste::EscreveTabelaParadox(
             pasta / "QUVESTABESTQ.DB", teste::CamposEstoqueAnterior(),
             {{{"COMPETENCIA", "2009XX"}, {"TIPOIDENTIFICADOR", "1"}}});
       },
       "A tabela QUVESTABESTQ da versão anterior não pôde ser "_cp
       "recuperada: a competência do registro 1 não é um número."_cp},
      {"declarante sem versão",
       [](const fs::path& pasta) {
         // Only RazaoSoc is given, so the version field is written as zero bytes and the table has
         // no version.
         return teste::EscreveTabelaParadox(pasta / "QUVD00.DB",
                                            teste::CamposQuvD00Anterior(),
                                            {{{"RazaoSoc", "SEM VERSAO"}}});
       },
       "A tabela QUVD00 da versão anterior não pôde ser recuperada: ela "_cp
       "não tem a versão dos dados."_cp},
  };
  for (const Caso& caso : casos) {
    teste::BaseTemporaria base;
    ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "209"));
    // If the spoiling step fails, the case would test nothing, so it stops here.
    ASSERT_TRUE(caso.estraga(base.pasta())) << caso.nome;
    InteracaoTeste interacao(true);
    EXPECT_FALSE(RecuperaBaseAnterior(base.dados(), interacao)) << caso.nome;
    std::string mensagem = caso.mensagem;
    // 7 is the length of "{PASTA}".
    if (auto lugar = mensagem.find("{PASTA}"); lugar != std::string::npos)
      mensagem.replace(lugar, 7, base.pasta().string());
    ASSERT_EQ(interacao.mensagens.size(), 1u) << caso.nome;
    EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro) << caso.nome;
    EXPECT_EQ(interacao.mensagens[0], mensagem) << caso.nome;
  }
}

}  // namespace
}  // namespace quv
