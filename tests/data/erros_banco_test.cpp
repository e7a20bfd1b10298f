/*
 * Tests the database wrapper's lock waiting and transactions, and how MensagemErroBanco turns each
 * SQLite failure into the program's message for the user. FalhaDe runs an action and returns the
 * ErroBanco it throws. Impaciente opens a second connection to the same file that gives up on a
 * lock at once, so lock conflicts show up without the five-second wait that the first test checks.
 * The message cases cause real failures in a temporary folder and compare the mapped text, with
 * and without a folder name.
 */
#include "data/erros_banco.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "base/literal_cp1252.h"
#include "data/QuvDataModule.h"
#include "data/paradox_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::PastaTeste;

// The failure the action raises, or a test failure when it raises none.
ErroBanco FalhaDe(const std::function<void()>& acao) {
  // Only ErroBanco is caught; any other exception escapes and fails the test by itself.
  try {
    acao();
  } catch (const ErroBanco& erro) {
    return erro;
  }
  // ADD_FAILURE records a non-fatal failure, so the caller still gets an empty ErroBanco to
  // compare and reports its own mismatch too.
  ADD_FAILURE() << "nenhum erro";
  return ErroBanco("");
}

// A second connection to the file that does not wait for locks.
struct Impaciente {
  explicit Impaciente(const std::string& arquivo) : banco(arquivo) {
    // A timeout of 0 makes a conflicting lock return SQLITE_BUSY immediately instead of waiting.
    sqlite3_busy_timeout(banco.Conexao(), 0);
  }
  Banco banco;
};

TEST(Banco, EsperaCincoSegundosPeloBancoOcupado) {
  PastaTeste pasta;
  Banco banco((pasta.caminho() / "b.sqlite3").string());
  // The busy timeout is in milliseconds, so 5000 is the five seconds the test name refers to.
  EXPECT_EQ(banco.Escalar("PRAGMA busy_timeout"), 5000);
}

TEST(Banco, TransacaoReservaAGravacaoAoComecar) {
  // A transaction that read first and wrote later could fail halfway when
  // another writer came in between; it holds the write lock from the start.
  PastaTeste pasta;
  const std::string arquivo = (pasta.caminho() / "b.sqlite3").string();
  Banco banco(arquivo);
  banco.ExecutaScript("CREATE TABLE T (x)");
  Impaciente outro(arquivo);
  {
    Transacao transacao(banco);
    // The outer transaction has written nothing yet, so this BEGIN IMMEDIATE can only fail if
    // Transacao took the write lock when it began.
    ErroBanco erro =
        FalhaDe([&] { outro.banco.ExecutaScript("BEGIN IMMEDIATE"); });
    // codigo may hold an extended result code; masking with 0xFF keeps the primary code, so any
    // BUSY variant still compares equal to SQLITE_BUSY.
    EXPECT_EQ(erro.codigo() & 0xFF, SQLITE_BUSY) << erro.what();
    {
      // A nested Transacao inside an open one: the insert counts only once the outer one also
      // confirms, which the count of 1 below shows from the other connection.
      Transacao aninhada(banco);
      banco.Executa("INSERT INTO T VALUES (1)");
      aninhada.Confirma();
    }
    transacao.Confirma();
  }
  EXPECT_EQ(outro.banco.Escalar("SELECT COUNT(*) FROM T"), 1);
  {
    // Leaving scope without Confirma undoes the insert, so the count stays at 1.
    Transacao desfeita(banco);
    banco.Executa("INSERT INTO T VALUES (2)");
  }
  EXPECT_EQ(banco.Escalar("SELECT COUNT(*) FROM T"), 1);
}

TEST(MensagemErroBanco, FalhasDoBancoTemAMensagemDoPrograma) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  const std::string arquivo = (pasta.caminho() / "b.sqlite3").string();
  {
    Banco banco(arquivo);
    banco.ExecutaScript("CREATE TABLE T (x)");
  }
  // 5000 bytes of text that SQLite cannot open as a database, which yields the damaged-base
  // message.
  std::ofstream(pasta.caminho() / "lixo.sqlite3") << std::string(5000, 'x');
  struct Caso {
    const char* nome;
    std::function<void()> falha;
    std::string mensagem;
  } casos[] = {
      {"arquivo que não é base",
       [&] { Banco((pasta.caminho() / "lixo.sqlite3").string()); },
       MensagemBaseDanificada(nome)},
      {"somente leitura",
       [&] {
         Banco banco(arquivo);
         // query_only makes the following INSERT fail with a read-only error, which maps to the
         // read-only folder message.
         banco.ExecutaScript("PRAGMA query_only = 1");
         banco.Executa("INSERT INTO T VALUES (1)");
       },
       MensagemPastaSomenteLeitura(nome)},
      {"ocupada",
       [&] {
         Banco dono(arquivo);
         // The owner holds an exclusive lock, so the impatient connection's insert fails busy at
         // once.
         dono.ExecutaScript("BEGIN EXCLUSIVE");
         Impaciente outro(arquivo);
         outro.banco.Executa("INSERT INTO T VALUES (1)");
       },
       "A base de dados em "_cp + nome +
           " está em uso por outro programa.\r"_cp
           "Aguarde o fim da outra operação e tente de novo."_cp},
      {"disco cheio",
       [&] {
         Banco banco(arquivo);
         // Capping the file at 3 pages makes the 500-byte inserts run out of room within the loop,
         // which maps to the disk-full message.
         banco.ExecutaScript("PRAGMA max_page_count = 3");
         for (int i = 0; i < 100; ++i)
           banco.Executa("INSERT INTO T VALUES (?)", {std::string(500, 'x')});
       },
       "Não há espaço no disco para gravar a base de dados em "_cp + nome +
           ".\rLibere espaço no disco e tente de novo."_cp},
      {"coluna que não existe",
       [&] { Banco(arquivo).Executa("SELECT y FROM T"); },
       "Erro inesperado na base de dados em "_cp + nome +
           ".\rSe o erro se repetir, restaure uma Cópia de Segurança."_cp},
      {"mensagem do programa",
       [] { throw ErroBanco("Tabela sem numeração: QUVMOVCAD"); },
       "Tabela sem numeração: QUVMOVCAD"_cp},
  };
  // A case that throws nothing gets the empty error from FalhaDe plus a recorded failure, tagged
  // with the case name.
  for (const Caso& caso : casos)
    EXPECT_EQ(MensagemErroBanco(FalhaDe(caso.falha), nome), caso.mensagem)
        << caso.nome;
}

TEST(MensagemErroBanco, SemPastaNaoNomeiaPasta) {
  // With an empty folder name the text leaves out "em <pasta>" but keeps the rest of the message.
  ErroBanco ocupada("database is locked", SQLITE_BUSY);
  EXPECT_EQ(MensagemErroBanco(ocupada, {}),
            "A base de dados está em uso por outro programa.\r"_cp
            "Aguarde o fim da outra operação e tente de novo."_cp);
  // The read-only message is the same with or without a folder name.
  EXPECT_EQ(MensagemErroBanco(ErroBanco("x", SQLITE_READONLY), {}),
            "A pasta de dados é somente leitura: o QUV não pode gravar "_cp
            "nela.\rDê permissão de gravação nessa pasta ou use outra "_cp
            "pasta de dados.");
}

}  // namespace
}  // namespace quv
