/*
 * Checks the restore of a backup archive. The restore must accept only members in the exact shape
 * of the live tables and within a byte limit. Anything else must fail with one error, leaving
 * every row and the data folder as they were. The fixture fills the database, saves its six
 * members, takes a snapshot and then alters the tables, so only a restore that really ran brings
 * the snapshot back. Arquivo builds each archive from a copy of those members, optionally changed
 * by SQL, and Recusada or Restaurada run the restore and check the outcome.
 */
#include <gtest/gtest.h>

#include "backup/copia_seguranca.h"
#include "backup/copia_seguranca_zip.h"
#include "backup/copia_teste.h"
#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "data/banco_teste.h"
#include "data/paradox_teste.h"
#include "interacao_teste.h"

// The restore takes from an archive only the six expected members, as data,
// within a size limit, and refuses anything else without changing a row.

namespace quv {
namespace {

namespace fs = std::filesystem;
using R = ResultadoCopia;

// The single message expected from any refused restore.
const char* const kErroRestauracao =
    "Erro na restauração da Cópia de Segurança."_cp;

class RestauracaoMembros : public ::testing::Test {
 protected:
  // Order matters: the members are written from the filled tables and the snapshot is taken before
  // AlteraTabelas, so the live rows differ from the archive until a restore succeeds;
  // QuvD00.DataCad is left out of that snapshot.
  void SetUp() override {
    DefineHoje(Data{13, 12, 2011});
    teste::PreencheTabelas(base.banco());
    teste::GravaMembros(base.banco().Arquivo(), membros);
    copiado = teste::Retrata(base.banco(), {"QuvD00.DataCad"});
    teste::AlteraTabelas(base.banco());
  }
  // Clears the fixed date so it does not carry into other tests.
  void TearDown() override { DefineHoje(std::nullopt); }

  // An archive of the six members, the member `membro` changed first by
  // the statements `sql`, plus the extra members given.
  fs::path Arquivo(const std::string& nome, const std::string& membro = {},
                   const std::string& sql = {},
                   const std::vector<MembroZip>& extras = {}) {
    // Each archive gets its own copy folder named after it, so the cases of one test never share
    // files.
    fs::path copia = pasta.caminho() / nome;
    fs::copy(membros, copia);
    if (!sql.empty()) Banco((copia / membro).string()).ExecutaScript(sql);
    // The extras are listed first, so they precede the members in archive order.
    std::vector<MembroZip> lista = extras;
    for (const auto& entrada : fs::directory_iterator(copia))
      lista.push_back({entrada.path().filename().string(), entrada.path()});
    fs::path arquivo = pasta.caminho() / (nome + ".quv");
    std::string erro;
    EXPECT_TRUE(GravaZip(arquivo, lista, erro)) << erro;
    return arquivo;
  }
  R Restaura(const fs::path& origem, std::uint64_t limite = kLimiteExtracao) {
    // Cleared before each call, so the messages checked belong to this restore alone.
    interacao.Limpa();
    return RestauraCopiaSeguranca(base.dados(), origem.string(), parametros,
                                  interacao, progresso, limite);
  }
  // Refused with the restore's error, every row as it was, nothing left in
  // the data folder, and the database still in use.
  void Recusada(const fs::path& origem,
                std::uint64_t limite = kLimiteExtracao) {
    // This snapshot keeps every column, DataCad included, so any change a refused restore made is
    // caught.
    auto antes = teste::Retrata(base.banco());
    EXPECT_EQ(Restaura(origem, limite), R::Falhou);
    EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kErroRestauracao});
    EXPECT_EQ(teste::Retrata(base.banco()), antes);
    EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
  }
  void Restaurada(const fs::path& origem,
                  std::uint64_t limite = kLimiteExtracao) {
    EXPECT_EQ(Restaura(origem, limite), R::Concluida) << interacao.mensagens[0];
    EXPECT_EQ(teste::Retrata(base.banco(), {"QuvD00.DataCad"}), copiado);
    EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
  }
  // Sum of the six member files, used to set a limit exactly at or just below their size.
  std::uint64_t TamanhoMembros() {
    std::uint64_t total = 0;
    for (const auto& entrada : fs::directory_iterator(membros))
      total += entrada.file_size();
    return total;
  }

  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  fs::path membros = pasta.caminho() / "membros";
  teste::RetratoTabelas copiado;
  teste::InteracaoTeste interacao;
  ProgressoMudo progresso;
  ParametrosSistema parametros;
};

TEST_F(RestauracaoMembros, MembroDeOutraFormaERecusadoSemMudarNada) {
  struct Caso {
    const char* nome;
    const char* membro;
    const char* sql;
  };
  const Caso casos[] = {
      {"declarante sem coluna", "QUVD00.DAT",
       "ALTER TABLE QuvD00 DROP COLUMN RazaoSoc"},
      {"dois declarantes", "QUVD00.DAT",
       "INSERT INTO QuvD00 (NUMREG, Versao) VALUES (2, '406')"},
      {"declarante vazio", "QUVD00.DAT", "DELETE FROM QuvD00"},
      {"coluna a mais", "QUVMOVCAD.DAT",
       "ALTER TABLE QUVMOVCAD ADD COLUMN EXTRA TEXT"},
      {"tipo trocado", "QUVMOVCAD.DAT",
       "ALTER TABLE QUVMOVCAD DROP COLUMN NOME;"
       "ALTER TABLE QUVMOVCAD ADD COLUMN NOME BLOB"},
      {"valor padrao", "QUVESTABCAD.DAT",
       "ALTER TABLE QUVESTABCAD DROP COLUMN EMAIL;"
       "ALTER TABLE QUVESTABCAD ADD COLUMN EMAIL TEXT DEFAULT 'x'"},
      {"versao calculada", "QUVD00.DAT",
       "ALTER TABLE QuvD00 DROP COLUMN Versao; ALTER TABLE QuvD00 ADD "
       "COLUMN Versao TEXT GENERATED ALWAYS AS ('406') VIRTUAL"},
      {"coluna calculada a mais", "QUVMOVCAD.DAT",
       "ALTER TABLE QUVMOVCAD ADD COLUMN X TEXT "
       "GENERATED ALWAYS AS (upper(NOME)) VIRTUAL"},
      {"calculada guardada como dado", "QUVESTABESTQ.DAT",
       "ALTER TABLE QUVESTABESTQ DROP COLUMN estoquefinal;"
       "ALTER TABLE QUVESTABESTQ ADD COLUMN estoquefinal INTEGER"},
      {"gatilho", "QUVMOVCAD.DAT",
       "CREATE TRIGGER t AFTER INSERT ON QUVMOVCAD BEGIN SELECT 1; END"},
      {"visao", "TABELAS.DAT", "CREATE VIEW v AS SELECT * FROM TABELAS"},
      {"tabela trocada por visao", "QUVCADACERTO.DAT",
       "ALTER TABLE QUVCADACERTO RENAME TO antiga;"
       "CREATE VIEW QUVCADACERTO AS SELECT * FROM antiga"},
      {"outra tabela", "QUVESTABESTQ.DAT", "CREATE TABLE QuvErro (x)"},
      {"bytes em coluna de texto", "QUVMOVCAD.DAT",
       "UPDATE QUVMOVCAD SET NOME = x'00FF'"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Each case has its own archive name; the untouched archive restored at the end shows the
    // refusals came from the changes alone.
    Recusada(Arquivo(caso.nome, caso.membro, caso.sql));
  }
  Restaurada(Arquivo("boa"));
}

// The catalogue's calculated column of the stock is never read from a
// member: one that would fail if evaluated restores, and the live table
// calculates it by its own definition.
TEST_F(RestauracaoMembros, ColunaCalculadaDoMembroNaoEAvaliada) {
  // abs of the smallest 64-bit integer raises an integer overflow in SQLite, so evaluating the
  // member's column would make the restore fail.
  Restaurada(
      Arquivo("calculada", "QUVESTABESTQ.DAT",
              "ALTER TABLE QUVESTABESTQ DROP COLUMN estoquefinal;"
              "ALTER TABLE QUVESTABESTQ ADD COLUMN estoquefinal INTEGER "
              "GENERATED ALWAYS AS (abs(-9223372036854775807 - 1)) VIRTUAL"));
  Comando consulta(base.banco(), "SELECT estoquefinal FROM QUVESTABESTQ");
  ASSERT_TRUE(consulta.Proxima());
  // The 4 comes from the live table's own definition applied to the restored rows.
  EXPECT_EQ(consulta.Inteiro(0), 4);
}

TEST_F(RestauracaoMembros, LimiteContaSoOsSeisMembros) {
  const std::uint64_t seis = TamanhoMembros();
  // A limit one byte below the six members' total is refused.
  Recusada(Arquivo("justa"), seis - 1);
  teste::EscreveArquivo(pasta.caminho() / "grande", std::string(4 << 20, '\0'));
  // Two extras of 4 << 20 = 4194304 bytes each, one under a folder name, do not count: a limit
  // equal to the six members' total still restores.
  Restaurada(Arquivo("extras", {}, {},
                     {{"EXTRA.BIN", pasta.caminho() / "grande"},
                      {"docs/LEIAME.TXT", pasta.caminho() / "grande"}}),
             seis);
}

TEST_F(RestauracaoMembros, BombaEMembroRepetidoSaoRecusados) {
  fs::path zeros = pasta.caminho() / "zeros";
  // 8 << 20 = 8388608 zero bytes compress to little, so the archive stays under 64 KiB while one
  // member expands well past the 1 MiB limit.
  teste::EscreveArquivo(zeros, std::string(8 << 20, '\0'));
  fs::path bomba = pasta.caminho() / "bomba.quv";
  std::vector<MembroZip> lista;
  for (const auto& entrada : fs::directory_iterator(membros))
    lista.push_back({entrada.path().filename().string(),
                     entrada.path().filename() == "QUVMOVCAD.DAT"
                         ? zeros
                         : entrada.path()});
  std::string erro;
  ASSERT_TRUE(GravaZip(bomba, lista, erro)) << erro;
  ASSERT_LT(fs::file_size(bomba), 64u << 10);
  Recusada(bomba, 1 << 20);

  // A second QUVD00.DAT under a folder path is refused, though it is within the limit.
  Recusada(Arquivo("repetido", {}, {},
                   {{"copia/QUVD00.DAT", membros / "QUVD00.DAT"}}));
}

}  // namespace
}  // namespace quv
