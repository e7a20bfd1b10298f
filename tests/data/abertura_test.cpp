/*
 * Tests how AbreBase opens the database of a data folder. It covers upgrades from each older
 * version up to 4.06, refusal of a newer version without touching the file, an upgrade that fails
 * partway and is undone, tables and indexes that are missing, emptying of scratch tables, index
 * rebuilds that run only with a check, damaged and empty files, and closing and reopening. Each
 * test prepares the file through its own Banco inside a block, so that connection is gone before a
 * TDataMod opens the folder. AbreBase then runs with an InteracaoTeste that records the messages
 * it shows, and the tests read the results back with queries on dados.banco().
 */
#include "data/abertura.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "base/texto.h"
#include "data/banco_teste.h"
#include "data/base_antiga_teste.h"
#include "data/catalogo.h"
#include "data/erros_banco.h"
#include "data/paradox_teste.h"
#include "data/sequencia.h"
#include "data/verificacao_base.h"
#include "interacao_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::ColunasDe;
using teste::CriaBaseAntiga;
using teste::InteracaoTeste;
using teste::PastaTeste;

// Reads the first column of the first row as text, or "<nenhuma linha>" when the query yields no
// row, so a missing row cannot pass as an empty value.
std::string Texto(Banco& banco, const std::string& sql) {
  Comando consulta(banco, sql);
  return consulta.Proxima() ? consulta.Texto(0) : "<nenhuma linha>";
}

// The raw bytes of the whole file, so a refused opening can be shown to have written nothing.
std::string Bytes(const fs::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), {}};
}

// An establishment, a movement and a correction with the columns every
// older version had.
void GravaDadosAntigos(const fs::path& pasta) {
  // The Banco lives only inside this function, so its connection is gone before the test opens the
  // folder.
  Banco banco((pasta / kArquivoBanco).string());
  banco.Executa(
      "INSERT INTO QUVESTABCAD (NUMREG, TIPOIDENTIFICADOR, IDENTIFICADOR, "
      "RAZAOSOCIAL, CNAE) VALUES (?, ?, ?, ?, ?)",
      {std::int64_t{2}, "1", "11222333000181", "EMPRESA", "15113"});
  // The same movement row goes into both the movement table and the correction table, so each
  // upgrade step is checked on both.
  for (const char* tabela : {"QUVMOVCAD", "QUVCADACERTO"})
    banco.Executa(
        std::string("INSERT INTO ") + tabela +
            " (NUMREG, COMPETENCIA, NOME, GRAUINSTRUCAO, CTPS) "
            "VALUES (?, ?, ?, ?, ?)",
        {std::int64_t{2}, std::int64_t{200901}, "JOSE", "5", "1234567"});
}

// Every table has exactly the columns of the catalogue and TABELAS holds
// exactly the rows of a new database.
void ConfereLeiaute(Banco& banco) {
  // Computed columns (those with a calculo) are not stored, so only the others are expected; names
  // are upper-cased because ColunasDe upper-cases its results.
  for (const auto& tabela : Catalogo()) {
    std::set<std::string> esperadas;
    for (const auto& coluna : tabela.colunas)
      if (coluna.calculo.empty()) esperadas.insert(Maiusculas(coluna.nome));
    EXPECT_EQ(ColunasDe(banco, tabela.nome), esperadas) << tabela.nome;
  }
  // Comparing whole maps makes a missing row, an extra row or a different VALOR in TABELAS fail
  // alike.
  std::map<std::string, std::int64_t> numeracao, esperada;
  for (const auto& linha : LinhasSequencia())
    esperada[linha.tabela] = linha.valor;
  Comando consulta(banco, "SELECT TABELA, VALOR FROM TABELAS");
  while (consulta.Proxima()) numeracao[consulta.Texto(0)] = consulta.Inteiro(1);
  EXPECT_EQ(numeracao, esperada);
}

// What an upgrade from one starting version is expected to leave in the rows written by
// GravaDadosAntigos.
struct CasoVersao {
  int versao;
  const char* grauInstrucao;  // of a movement stored as "5"
  bool cnaeMantido;           // QUVESTABCAD.CNAE survives
  bool ctpsMantida;           // CTPS survives
};

TEST(AbreBase, AtualizaCadaVersaoAnteriorAte406) {
  // 300 and 305 lose both CNAE and CTPS, 308 loses only CNAE, and from 311 both survive; the grade
  // "5" is padded to "05" from 300 through 399, while 205 and 406 keep it as stored.
  const CasoVersao casos[] = {
      {300, "05", false, false}, {305, "05", false, false},
      {308, "05", false, true},  {311, "05", true, true},
      {313, "05", true, true},   {399, "05", true, true},
      {205, "5", true, true},    {406, "5", true, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.versao);
    PastaTeste pasta;
    CriaBaseAntiga(pasta.caminho(), caso.versao);
    GravaDadosAntigos(pasta.caminho());
    TDataMod dados(pasta.caminho().string());
    InteracaoTeste interacao;
    // AbreBase does the upgrade, and a successful one shows no message.
    ASSERT_TRUE(AbreBase(dados, interacao));
    EXPECT_TRUE(interacao.mensagens.empty());
    Banco& banco = dados.banco();
    // Versao is compared as text, and after any starting version it must read "406".
    EXPECT_EQ(Texto(banco, "SELECT Versao FROM QuvD00"), "406");
    ConfereLeiaute(banco);
    EXPECT_EQ(Texto(banco, "SELECT RAZAOSOCIAL FROM QUVESTABCAD"), "EMPRESA");
    EXPECT_EQ(Texto(banco, "SELECT CNAE FROM QUVESTABCAD"),
              caso.cnaeMantido ? "15113" : "");
    for (const char* tabela : {"QUVMOVCAD", "QUVCADACERTO"}) {
      std::string de = std::string(" FROM ") + tabela;
      EXPECT_EQ(Texto(banco, "SELECT NOME" + de), "JOSE") << tabela;
      EXPECT_EQ(Texto(banco, "SELECT GRAUINSTRUCAO" + de), caso.grauInstrucao)
          << tabela;
      EXPECT_EQ(Texto(banco, "SELECT CTPS" + de),
                caso.ctpsMantida ? "1234567" : "")
          << tabela;
    }
    // A UF can be found after the opening, so the reference data is usable on the upgraded
    // database.
    EXPECT_NE(dados.referencias().BuscaUF("SP"), nullptr);
  }
}

// A one-digit grade gets a leading zero, while a two-digit grade stays as it is.
TEST(AbreBase, GrauInstrucaoDeUmDigitoGanhaZeroAEsquerda) {
  PastaTeste pasta;
  CriaBaseAntiga(pasta.caminho(), 399);
  const std::pair<const char*, const char*> casos[] = {
      {"1", "01"}, {"5", "05"}, {"9", "09"}, {"10", "10"}, {"11", "11"}};
  {
    Banco banco((pasta.caminho() / kArquivoBanco).string());
    std::int64_t numreg = 0;
    // NOME is set to the expected grade, so each row checks itself after the opening and row order
    // does not matter.
    for (const auto& [antes, depois] : casos)
      banco.Executa(
          "INSERT INTO QUVMOVCAD (NUMREG, NOME, GRAUINSTRUCAO) VALUES (?, ?, "
          "?)",
          {++numreg, std::string(depois), std::string(antes)});
  }
  TDataMod dados(pasta.caminho().string());
  InteracaoTeste interacao;
  ASSERT_TRUE(AbreBase(dados, interacao));
  Comando consulta(dados.banco(), "SELECT NOME, GRAUINSTRUCAO FROM QUVMOVCAD");
  int linhas = 0;
  for (; consulta.Proxima(); ++linhas)
    EXPECT_EQ(consulta.Texto(1), consulta.Texto(0));
  // Five rows show that the upgrade neither lost nor added any.
  EXPECT_EQ(linhas, 5);
}

// A 4.07 database is newer than the program and must be refused.
TEST(AbreBase, RecusaBaseDeVersaoPosteriorSemTocarNela) {
  PastaTeste pasta;
  CriaBaseAntiga(pasta.caminho(), 407);
  {
    Banco banco((pasta.caminho() / kArquivoBanco).string());
    // A QuvErro row and a NULL DataCad are both changed by a normal opening, so the unchanged
    // bytes below prove that nothing ran.
    banco.Executa("INSERT INTO QuvErro (NUMREG, Mensagem) VALUES (?, ?)",
                  {std::int64_t{2}, "FICA"});
    banco.Executa("UPDATE QuvD00 SET DataCad = NULL");
  }
  fs::path arquivo = pasta.caminho() / kArquivoBanco;
  // Read after the preparing Banco's block has ended, so these bytes are what is on disk.
  std::string antes = Bytes(arquivo);
  {
    TDataMod dados(pasta.caminho().string());
    InteracaoTeste interacao;
    std::string motivo;
    EXPECT_FALSE(AbreBase(dados, interacao, motivo));
    ASSERT_EQ(interacao.mensagens.size(), 1u);
    EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro);
    EXPECT_EQ(interacao.mensagens[0],
              "A versão do QUV foi atualizada com uma versão inferior.\r"_cp
              "Execute a atualização com a versão 4.07 ou superior."_cp);
    // The reason reaches the user as the message above, so motivo stays empty.
    EXPECT_EQ(motivo, "");
  }
  // Compared outside the block, after the TDataMod is destroyed.
  EXPECT_TRUE(Bytes(arquivo) == antes);
}

TEST(AbreBase, AtualizacaoInterrompidaDeixaABaseNaVersaoAntiga) {
  // A column that the upgrade adds is already there, so its statement
  // fails after the earlier ones ran.
  PastaTeste pasta;
  // At 300 every upgrade step runs, beginning with NATJUR on QUVESTABCAD.
  CriaBaseAntiga(pasta.caminho(), 300);
  GravaDadosAntigos(pasta.caminho());
  {
    Banco banco((pasta.caminho() / kArquivoBanco).string());
    // The APRENDIZ step adds the column to QUVMOVCAD first, so that statement succeeds before the
    // one on QUVCADACERTO fails.
    banco.ExecutaScript("ALTER TABLE QUVCADACERTO ADD COLUMN APRENDIZ TEXT");
  }
  TDataMod dados(pasta.caminho().string());
  InteracaoTeste interacao;
  std::string motivo;
  EXPECT_FALSE(AbreBase(dados, interacao, motivo));
  // The reason names the column whose statement failed.
  EXPECT_NE(motivo.find("APRENDIZ"), std::string::npos) << motivo;
  Banco& banco = dados.banco();
  // Version 300, no NATJUR, no APRENDIZ on QUVMOVCAD and the old values still in place show that
  // the statements that had already run were undone.
  EXPECT_EQ(Texto(banco, "SELECT Versao FROM QuvD00"), "300");
  EXPECT_EQ(ColunasDe(banco, "QUVESTABCAD").count("NATJUR"), 0u);
  EXPECT_EQ(ColunasDe(banco, "QUVMOVCAD").count("APRENDIZ"), 0u);
  EXPECT_EQ(Texto(banco, "SELECT CTPS FROM QUVMOVCAD"), "1234567");
  EXPECT_EQ(Texto(banco, "SELECT CNAE FROM QUVESTABCAD"), "15113");
}

TEST(AbreBase, CriaTabelasEIndicesQueFaltamSoDepoisDaAtualizacao) {
  PastaTeste pasta;
  CriaBaseAntiga(pasta.caminho(), 313);
  {
    Banco banco((pasta.caminho() / kArquivoBanco).string());
    // Dropping a table and an index that a 3.13 database has gives the opening something to
    // recreate.
    banco.ExecutaScript("DROP TABLE TabAcertoExtrato; DROP INDEX QUVMOVCADI1;");
  }
  const std::string existe =
      "SELECT COUNT(*) FROM sqlite_master WHERE name = ?";
  TDataMod dados(pasta.caminho().string());
  Banco& banco = dados.banco();
  // Constructing the TDataMod alone does not recreate the table.
  EXPECT_EQ(banco.Escalar(existe, {"TabAcertoExtrato"}), 0);
  InteracaoTeste interacao;
  ASSERT_TRUE(AbreBase(dados, interacao));
  // After AbreBase, the table, its own index and the dropped index all exist.
  for (const char* nome :
       {"TabAcertoExtrato", "TabAcertoExtratoIndex1", "QUVMOVCADI1"})
    EXPECT_EQ(dados.banco().Escalar(existe, {std::string(nome)}), 1) << nome;
}

TEST(AbreBase, EsvaziaAsTabelasDeRascunhoEDataODeclarante) {
  // Scratch tables whose rows and numbering the opening discards.
  const char* rascunhos[] = {
      "QuvErro",           "QuvPisZerado",     "QuvCaso6",
      "QuvEstabRel",       "QuvMovRel",        "TabAuxAcerto",
      "QuvEstqAnalisador", "TabAcertoExtrato", "TabAutorExtrato",
      "TabDovraExtrato",   "TabEstabExtrato"};
  teste::BaseTemporaria base;
  Banco& banco = base.banco();
  // Each scratch table gets a row and a TABELAS counter of 9, so both the emptying and the counter
  // reset can be seen.
  for (const char* tabela : rascunhos) {
    banco.Executa(
        std::string("INSERT INTO \"") + tabela + "\" (NUMREG) VALUES (?)",
        {std::int64_t{7}});
    banco.Executa("UPDATE TABELAS SET VALOR = ? WHERE TABELA = ?",
                  {std::int64_t{9}, Maiusculas(tabela)});
  }
  // A movement row is not scratch data and must survive the opening.
  banco.Executa("INSERT INTO QUVMOVCAD (NUMREG) VALUES (?)", {std::int64_t{3}});
  banco.Executa("UPDATE QuvD00 SET DataCad = NULL");
  // Today is fixed so the DataCad that the opening writes is known; it is reset afterwards so
  // later tests use the real clock.
  DefineHoje(Data{5, 3, 2011});
  InteracaoTeste interacao;
  EXPECT_TRUE(AbreBase(base.dados(), interacao));
  DefineHoje(std::nullopt);
  for (const char* tabela : rascunhos) {
    EXPECT_EQ(
        banco.Escalar(std::string("SELECT COUNT(*) FROM \"") + tabela + "\""),
        0)
        << tabela;
    // The counter of each emptied table is back at 1.
    EXPECT_EQ(banco.Escalar("SELECT VALOR FROM TABELAS WHERE TABELA = ?",
                            {Maiusculas(tabela)}),
              1)
        << tabela;
  }
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QUVMOVCAD"), 1);
  // DataCad holds the fixed date as year-month-day.
  EXPECT_EQ(Texto(banco, "SELECT DataCad FROM QuvD00"), "2011-03-05");
}

// A report or extract scratch table is made as a TEMP table when first
// emptied, also anew after a rollback took it back, and the opening drops
// it; the file's copy, which a statement reads until then, is never
// written.
TEST(AbreBase, TabelasDeTrabalhoCriadasAoLimpar) {
  teste::BaseTemporaria base;
  Banco& banco = base.banco();
  // Counts the TEMP copy of QuvEstabRel, which exists only after LimpaTabela has made it.
  auto temporaria = [&] {
    return banco.Escalar(
        "SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'QuvEstabRel'");
  };
  auto grava = [&] {
    ASSERT_TRUE(LimpaTabela(banco, "QuvEstabRel"));
    banco.Executa("INSERT INTO QuvEstabRel (NUMREG) VALUES (1)");
  };
  EXPECT_EQ(temporaria(), 0);
  // With no TEMP copy, the unqualified name reads the file's empty table.
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvEstabRel"), 0);
  {
    // The Transacao leaves its block uncommitted, and the count afterwards shows the TEMP table
    // was taken back.
    Transacao desfeita(banco);
    grava();
    EXPECT_EQ(temporaria(), 1);
  }
  EXPECT_EQ(temporaria(), 0);
  // A second grava makes the TEMP table again after the rollback removed it.
  grava();
  EXPECT_EQ(temporaria(), 1);
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvEstabRel"), 1);
  // The inserted row went into the TEMP copy; the file's table stayed empty.
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM main.QuvEstabRel"), 0);
  // Dropping the TEMP copy makes the name resolve to the file's empty table again.
  CriaTabelasTrabalho(banco);
  EXPECT_EQ(temporaria(), 0);
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM QuvEstabRel"), 0);
}

// Rows of QuvErro whose index QUVERROI1 is built over Sequenci.
void GravaErros(Banco& banco) {
  // NUMREG 2, 4 and 6 with Sequenci "2", "4", "6" and Mensagem "M8", "M6", "M4", so ordering by
  // Mensagem is the reverse of ordering by Sequenci.
  for (std::int64_t n : {2, 4, 6})
    banco.Executa(
        "INSERT INTO QuvErro (NUMREG, Sequenci, Mensagem) VALUES (?, ?, ?)",
        {n, std::to_string(n), "M" + std::to_string(10 - n)});
}

// A database whose index QUVERROI1 is declared over another column than
// the one its entries were built from.
void CriaIndiceDivergente(const fs::path& pasta) {
  CriaBaseAntiga(pasta, 406);
  Banco banco((pasta / kArquivoBanco).string());
  GravaErros(banco);
  // writable_schema changes only the stored declaration; the entries stay ordered by Sequenci, so
  // they no longer match the Mensagem the index now claims.
  banco.ExecutaScript(
      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
      "'CREATE INDEX \"QUVERROI1\" ON \"QuvErro\" (\"Mensagem\")' "
      "WHERE name = 'QUVERROI1'; PRAGMA writable_schema = OFF;");
}

// An opening that does not check leaves the divergent index alone; only a check rebuilds it.
TEST(AbreBase, ReconstroiIndicesSoQuandoVerifica) {
  const struct {
    const char* nome;
    VerificacaoAbertura verificacao;
    bool reconstroi;
  } casos[] = {
      {"abertura sem motivo", VerificacaoAbertura::SeAtualizada, false},
      {"abertura que verifica", VerificacaoAbertura::Sempre, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTeste pasta;
    CriaIndiceDivergente(pasta.caminho());
    TDataMod dados(pasta.caminho().string());
    // Precondition: SQLite's own check reports the divergence before the opening.
    ASSERT_NE(Texto(dados.banco(), "PRAGMA integrity_check"), "ok");
    InteracaoTeste interacao;
    EXPECT_TRUE(AbreBase(dados, interacao, caso.verificacao));
    // Verificacoes counts the checks run on this data module: one with Sempre, none with
    // SeAtualizada on a current database.
    EXPECT_EQ(dados.Verificacoes(), caso.reconstroi ? 1 : 0);
    EXPECT_EQ(Texto(dados.banco(), "PRAGMA integrity_check") == "ok",
              caso.reconstroi);
  }
}

// A check requested on an already opened database rebuilds the indexes, reports no defect and does
// not mark the database damaged.
TEST(VerificaBase, ReconstroiOsIndicesDeUmaBaseAberta) {
  PastaTeste pasta;
  CriaIndiceDivergente(pasta.caminho());
  TDataMod dados(pasta.caminho().string());
  InteracaoTeste interacao;
  ASSERT_TRUE(AbreBase(dados, interacao));
  const ResultadoVerificacao resultado = VerificaBase(dados);
  EXPECT_TRUE(resultado.integra);
  EXPECT_EQ(resultado.defeito, "");
  EXPECT_EQ(dados.Verificacoes(), 1);
  EXPECT_FALSE(dados.Danificada());
  EXPECT_EQ(Texto(dados.banco(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(MensagemVerificacao(resultado, dados.pasta()),
            "A base de dados está íntegra: nenhum defeito foi encontrado e "
            "os índices foram reconstruídos."_cp);
}

TEST(AbreBase, BaseDanificadaNaoEhAberta) {
  // The first page of QuvErro's rows no longer has a valid page type.
  PastaTeste pasta;
  CriaBaseAntiga(pasta.caminho(), 406);
  fs::path arquivo = pasta.caminho() / kArquivoBanco;
  std::int64_t posicao = 0;
  {
    Banco banco(arquivo.string());
    GravaErros(banco);
    // Offset of the table's root page: with rootpage 5 and a page size of 4096 it is (5 - 1) *
    // 4096 = 16384, the page's first byte.
    posicao = (*banco.Escalar("SELECT rootpage FROM sqlite_master "
                              "WHERE name = 'QuvErro'") -
               1) *
              *banco.Escalar("PRAGMA page_size");
  }
  {
    std::fstream saida(arquivo,
                       std::ios::in | std::ios::out | std::ios::binary);
    saida.seekp(posicao);
    saida.put('\x07');
  }
  TDataMod dados(pasta.caminho().string());
  // Nothing reads the damaged page at an opening without a check.
  InteracaoTeste semVerificar;
  // Without a check the damaged page is never read, so the opening succeeds silently.
  EXPECT_TRUE(AbreBase(dados, semVerificar));
  EXPECT_EQ(dados.Verificacoes(), 0);
  EXPECT_TRUE(semVerificar.mensagens.empty());

  InteracaoTeste interacao;
  std::string motivo;
  // The same data module opened again with a forced check fails, shows one error and is marked
  // damaged.
  EXPECT_FALSE(AbreBase(dados, interacao, motivo, VerificacaoAbertura::Sempre));
  ASSERT_EQ(interacao.mensagens.size(), 1u) << motivo;
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Erro);
  EXPECT_EQ(interacao.mensagens[0],
            MensagemBaseDanificada(pasta.caminho().string()));
  EXPECT_TRUE(dados.Danificada());

  // A check requested afterwards reports the same defect and the same message.
  const ResultadoVerificacao pedido = VerificaBase(dados);
  EXPECT_FALSE(pedido.integra);
  EXPECT_NE(pedido.defeito, "");
  EXPECT_EQ(MensagemVerificacao(pedido, dados.pasta()),
            MensagemBaseDanificada(pasta.caminho().string()));
}

// An empty database file is replaced by a new database, with a warning telling the user to restore
// a backup.
TEST(AbreBase, ArquivoVazioViraBaseNovaComAviso) {
  PastaTeste pasta;
  std::ofstream{pasta.caminho() / kArquivoBanco}.close();
  TDataMod dados(pasta.caminho().string());
  InteracaoTeste interacao;
  ASSERT_TRUE(AbreBase(dados, interacao));
  ASSERT_EQ(interacao.mensagens.size(), 1u);
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Atencao);
  EXPECT_EQ(interacao.mensagens[0],
            "O arquivo da base de dados em "_cp + pasta.caminho().string() +
                " estava vazio e uma base nova foi criada.\r"
                "Se havia dados nela, restaure uma Cópia de Segurança."_cp);
  EXPECT_EQ(dados.banco().Escalar("SELECT Versao FROM QuvD00"), 406);

  // The next start finds the database it created and says nothing.
  ASSERT_TRUE(FechaBase(dados));
  TDataMod outra(pasta.caminho().string());
  InteracaoTeste seguinte;
  ASSERT_TRUE(AbreBase(outra, seguinte));
  EXPECT_TRUE(seguinte.mensagens.empty());
}

TEST(AbreBase, FechaBaseEReabre) {
  teste::BaseTemporaria base;
  // After FechaBase the module is disconnected and banco() throws ErroBanco; AbreBase on the same
  // module reconnects it and reloads the reference data.
  EXPECT_TRUE(FechaBase(base.dados()));
  EXPECT_FALSE(base.dados().Conectada());
  EXPECT_THROW(base.dados().banco(), ErroBanco);
  InteracaoTeste interacao;
  ASSERT_TRUE(AbreBase(base.dados(), interacao));
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QuvD00"), 1);
  EXPECT_NE(base.dados().referencias().BuscaUF("SP"), nullptr);
}

}  // namespace
}  // namespace quv
