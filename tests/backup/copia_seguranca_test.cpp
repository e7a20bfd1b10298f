/*
 * Tests backup generation and restore. GeraCopiaSeguranca zips six table members, and
 * RestauraCopiaSeguranca replaces the tables from such a zip. The fixture holds a temporary base,
 * an empty folder for backups, an interaction double that records messages, questions and focused
 * fields, and a progress double. It fixes today at 13/12/2011. Most tests check the ResultadoCopia
 * value, the exact messages and fields focused, and that failures leave every row unchanged and no
 * temporary folder behind. Other tests cover member names with folders, forged sizes in zip
 * headers, and restoring copies from older versions and older file formats.
 */
#include "backup/copia_seguranca.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backup/copia_seguranca_zip.h"
#include "backup/copia_teste.h"
#include "base/arquivos.h"
#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "data/banco_teste.h"
#include "data/base_antiga_teste.h"
#include "data/linha_tabela.h"
#include "data/paradox_teste.h"
#include "data/trava_pasta.h"
#include "interacao_teste.h"
#include "reclass/QuvReclassificacao.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using R = ResultadoCopia;

// Expected texts carry the _cp suffix so that they compare equal to the encoding of the messages
// the code emits.
const char* const kSucessoGeracao =
    "Geração da Cópia de Segurança realizada com sucesso."_cp;
const char* const kSucessoRestauracao =
    "Restauração da Cópia de Segurança realizada com sucesso."_cp;
const char* const kErroRestauracao =
    "Erro na restauração da Cópia de Segurança."_cp;
const char* const kCaminhoInvalido = "Caminho inválido."_cp;

// Progress double: each label is kept in order, but only the last bar position and maximum are
// kept. Their value of -1 means Barra was never called.
class ProgressoGravado : public Progresso {
 public:
  std::vector<std::string> rotulos;
  long posicao = -1;
  long maximo = -1;

  void Rotulo(const std::string& texto) override { rotulos.push_back(texto); }
  void Barra(long p, long m) override {
    posicao = p;
    maximo = m;
  }
};

class CopiaSegurancaTest : public ::testing::Test {
 protected:
  void SetUp() override { DefineHoje(Data{13, 12, 2011}); }
  void TearDown() override { DefineHoje(std::nullopt); }

  fs::path Arquivo(const char* nome = "backup.quv") {
    return pasta.caminho() / nome;
  }
  R Gera(const fs::path& destino) {
    return GeraCopiaSeguranca(base.dados(), destino.string(), interacao,
                              progresso);
  }
  R Restaura(const fs::path& origem) {
    return RestauraCopiaSeguranca(base.dados(), origem.string(), parametros,
                                  interacao, progresso);
  }
  // Returns the first column of the first row as text; an empty result gives "(nenhuma linha)", so
  // a missing row shows up plainly in a failure.
  std::string Texto(const char* sql) {
    Comando consulta(base.banco(), sql);
    return consulta.Proxima() ? consulta.Texto(0) : "(nenhuma linha)";
  }
  // A restore that must fail and leave every row as it was.
  void RestauracaoFalha(const fs::path& origem,
                        const std::string& mensagem = kErroRestauracao) {
    // Snapshot of every copied table, taken before the attempt, so the comparison below proves the
    // failed restore rolled back all of its changes.
    auto antes = teste::Retrata(base.banco());
    interacao.Limpa();
    EXPECT_EQ(Restaura(origem), R::Falhou);
    EXPECT_EQ(interacao.mensagens, std::vector<std::string>{mensagem});
    EXPECT_EQ(teste::Retrata(base.banco()), antes);
    // A failed restore must also remove its temporary folder from the data folder.
    EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
  }

  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
  teste::InteracaoTeste interacao;
  ProgressoGravado progresso;
  ParametrosSistema parametros;
};

// Member names in the order MembrosDoZip reads them from the archive, one for each copied table.
const std::vector<std::string> kMembros = {
    "QUVD00.DAT",       "QUVCADACERTO.DAT", "QUVESTABCAD.DAT",
    "QUVESTABESTQ.DAT", "QUVMOVCAD.DAT",    "TABELAS.DAT"};

TEST_F(CopiaSegurancaTest, IdaEVoltaDevolveCadaLinhaByteAByte) {
  teste::PreencheTabelas(base.banco());
  ASSERT_EQ(Gera(Arquivo()), R::Concluida);
  EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kSucessoGeracao});
  EXPECT_EQ(interacao.tipos[0], TipoMensagem::Informacao);
  EXPECT_EQ(teste::MembrosDoZip(Arquivo()), kMembros);
  // The bar ends at 6, equal to the number of members in kMembros.
  EXPECT_EQ(progresso.posicao, 6);
  EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
  ASSERT_TRUE(base.dados().Conectada());
  // DataCad is left out because the restore sets it to today: the base was filled with 2011-10-01,
  // but it reads 2011-12-13 afterwards.
  auto copiado = teste::Retrata(base.banco(), {"QuvD00.DataCad"});

  teste::AlteraTabelas(base.banco());
  // Written after the copy was made; the test expects exactly one QUVESTABCNAE row after the
  // restore.
  GravaReclassificacao(base.banco(), "1", "11222333000181", "52116", "4711302");
  interacao.Limpa();
  ASSERT_EQ(Restaura(Arquivo()), R::Concluida);
  EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kSucessoRestauracao});
  EXPECT_EQ(teste::Retrata(base.banco(), {"QuvD00.DataCad"}), copiado);
  EXPECT_EQ(Texto("SELECT DataCad FROM QuvD00"), "2011-12-13");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM QUVESTABCNAE"), "1");
  // The restore also loads the competence into the parameters: 201112 is the value PreencheTabelas
  // stored in QuvD00.
  EXPECT_EQ(parametros.Competencia, "201112");
  EXPECT_EQ(progresso.rotulos,
            std::vector<std::string>{"Importando os Dados."});
  EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
}

TEST_F(CopiaSegurancaTest, CaminhoInvalidoNaoTocaEmNada) {
  // Two invalid destinations: a file inside a folder that does not exist, and an empty path. Both
  // are interrupted, and focus returns to the backup path field.
  for (const fs::path& destino :
       {Arquivo("nao-existe") / "backup.quv", fs::path()}) {
    interacao.Limpa();
    EXPECT_EQ(Gera(destino), R::Interrompida);
    EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kCaminhoInvalido});
    EXPECT_EQ(interacao.focos, std::vector<std::string>{kEdPathBkp});
  }
  interacao.Limpa();
  // The backup folder is still empty here, so the origin file does not exist and focus goes to the
  // origin field.
  EXPECT_EQ(Restaura(Arquivo()), R::Interrompida);
  EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kCaminhoInvalido});
  EXPECT_EQ(interacao.focos, std::vector<std::string>{kEdPathOrigem});
  EXPECT_TRUE(fs::is_empty(pasta.caminho()));
  EXPECT_TRUE(base.dados().Conectada());
}

TEST_F(CopiaSegurancaTest, ArquivoExistenteSoESubstituidoComSim) {
  teste::EscreveArquivo(Arquivo(), "antigo");
  // No answer is queued, so the overwrite question gets "no": generation is interrupted without a
  // message, and the old file keeps its bytes.
  EXPECT_EQ(Gera(Arquivo()), R::Interrompida);
  EXPECT_EQ(interacao.perguntas,
            std::vector<std::string>{"Deseja sobrescrever o arquivo " +
                                     Arquivo().string() + " ?"});
  EXPECT_TRUE(interacao.mensagens.empty());
  EXPECT_EQ(teste::LeArquivo(Arquivo()), "antigo");

  interacao.respostas = {true};
  EXPECT_EQ(Gera(Arquivo()), R::Concluida);
  EXPECT_EQ(teste::MembrosDoZip(Arquivo()), kMembros);
  // Only the backup itself is left in the folder, with no temporary file beside it.
  EXPECT_EQ(ListaArquivos((pasta.caminho() / "*").string()),
            std::vector<std::string>{"backup.quv"});

  // Replacement agreed when the folder was chosen: asked no more.
  interacao.Limpa();
  EXPECT_EQ(GeraCopiaSeguranca(base.dados(), Arquivo().string(), interacao,
                               progresso, SubstituicaoArquivo::JaConfirmada),
            R::Concluida);
  EXPECT_TRUE(interacao.perguntas.empty());
}

TEST_F(CopiaSegurancaTest, DestinoQueEArquivoDoProgramaERecusado) {
  teste::PreencheTabelas(base.banco());
  const auto antes = teste::Retrata(base.banco());
  // A folder link and a file link both lead back to the data folder, so the program-file check
  // must also hold when the path reaches the database through a link.
  fs::create_directory_symlink(base.pasta(), Arquivo("dados"));
  fs::create_symlink(base.pasta() / kArquivoBanco, Arquivo("atalho.quv"));
  const fs::path configuracao = Arquivo("quv.ini");
  // Points the configuration file at the test folder, so its path is one of the destinations to
  // refuse; it is unset after the loop.
  setenv("QUV_CONFIG", configuracao.c_str(), 1);
  // The names also include journal and WAL sidecar names of the database, written in different
  // letter cases.
  const fs::path destinos[] = {
      base.pasta() / kArquivoBanco,
      base.pasta() / "QUV.SQLITE3-WAL",
      base.pasta() / "quv.sqlite3-journal",
      base.pasta() / kArquivoTrava,
      Arquivo("dados") / kArquivoBanco,
      Arquivo("atalho.quv"),
      configuracao,
  };
  // Every overwrite question is answered yes, so each refusal below must come from the
  // program-file check, not from a "no".
  interacao.respostaPadrao = true;
  for (const fs::path& destino : destinos) {
    interacao.Limpa();
    EXPECT_EQ(Gera(destino), R::Interrompida) << destino;
    EXPECT_EQ(interacao.mensagens,
              std::vector<std::string>{
                  "O destino é um arquivo do próprio QUV e não pode ser "_cp
                  "substituído pela Cópia de Segurança.\rEscolha outro "_cp
                  "nome ou outra pasta."})
        << destino;
    EXPECT_EQ(interacao.focos, std::vector<std::string>{kEdPathBkp});
  }
  unsetenv("QUV_CONFIG");
  EXPECT_EQ(teste::Retrata(base.banco()), antes);
  // The refused configuration path is never created.
  EXPECT_FALSE(fs::exists(configuracao));
  interacao.Limpa();
  // Any other name inside the data folder is still accepted.
  EXPECT_EQ(Gera(base.pasta() / "backup.quv"), R::Concluida);
}

TEST_F(CopiaSegurancaTest, GeracaoQueFalhaNaoDeixaRestos) {
  // A folder sits where the zip should go; overwrite is agreed, yet writing fails. Afterwards that
  // empty folder must be the only entry left.
  fs::create_directory(Arquivo());
  interacao.respostas = {true};
  EXPECT_EQ(Gera(Arquivo()), R::Falhou);
  EXPECT_EQ(
      interacao.mensagens,
      std::vector<std::string>{"Erro na geração da Cópia de Segurança."_cp});
  EXPECT_EQ(fs::directory_iterator(pasta.caminho())->path(), Arquivo());
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()),
                          fs::directory_iterator()),
            1);
  EXPECT_TRUE(fs::is_empty(Arquivo()));
  EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
}

TEST_F(CopiaSegurancaTest, ArquivoDefeituosoDeixaOsDadosComoEstavam) {
  teste::PreencheTabelas(base.banco());
  fs::path membros = pasta.caminho() / "membros";
  teste::GravaMembros(base.dados().banco().Arquivo(), membros);
  // Copies the member folder under a new name, lets the caller damage that copy, and zips it as
  // name.quv; the original members stay intact for the next case.
  auto arquivoComMembros = [&](const char* nome, auto altera) {
    fs::path copia = pasta.caminho() / nome;
    fs::copy(membros, copia);
    altera(copia);
    fs::path destino = Arquivo(nome);
    destino += ".quv";
    teste::GravaZipDaPasta(copia, destino);
    return destino;
  };

  teste::EscreveArquivo(Arquivo("texto.quv"), "isto não é um zip"_cp);
  {
    SCOPED_TRACE("nao e zip");
    RestauracaoFalha(Arquivo("texto.quv"));
  }
  {
    SCOPED_TRACE("falta um membro");
    RestauracaoFalha(arquivoComMembros("sem-tabelas", [](const fs::path& p) {
      fs::remove(p / "TABELAS.DAT");
    }));
  }
  {
    SCOPED_TRACE("membro que nao e uma base");
    RestauracaoFalha(arquivoComMembros("lixo", [](const fs::path& p) {
      // 4096 bytes of 'x' take the place of a valid member, so the content is not a database.
      teste::EscreveArquivo(p / "QUVMOVCAD.DAT", std::string(4096, 'x'));
    }));
  }
  {
    // TABELAS is replaced last: the five tables before it were already
    // replaced when its rows are refused.
    SCOPED_TRACE("falha no meio da substituicao");
    RestauracaoFalha(arquivoComMembros("repetida", [](const fs::path& p) {
      // Dropping the index lets a duplicate 'QUVMOVCAD' row into the TABELAS member, which the
      // restore then refuses.
      Banco membro((p / "TABELAS.DAT").string());
      membro.ExecutaScript(
          "DROP INDEX TABELASIndex1; INSERT INTO TABELAS VALUES "
          "('QUVMOVCAD', 99)");
    }));
  }
}

TEST_F(CopiaSegurancaTest, CopiaDeVersaoPosteriorERecusada) {
  teste::PreencheTabelas(base.banco());
  // The copy is stamped with version 407 while the base goes back to 406, so it counts as made by
  // a later version.
  base.banco().Executa("UPDATE QuvD00 SET Versao = '407'");
  teste::GravaCopiaDe(base.banco().Arquivo(), Arquivo());
  base.banco().Executa("UPDATE QuvD00 SET Versao = '406'");
  teste::AlteraTabelas(base.banco());
  RestauracaoFalha(
      Arquivo(),
      "Esta Cópia de Segurança foi feita por uma versão posteriora "_cp
      "que esta sendo utilizada, não podendo ser restaurada."_cp);
}

TEST(NomeBaseMembro, FicaDentroDaPasta) {
  const std::pair<const char*, const char*> casos[] = {
      {"QUVD00.DAT", "QUVD00.DAT"},
      {"sub/QUVD00.DAT", "QUVD00.DAT"},
      {"../x", "x"},
      {"..\\..\\x", "x"},
      {"/etc/x", "x"},
      {"..", ""},
      {"a/..", ""},
      {"pasta/", ""},
  };
  for (const auto& [nome, base] : casos)
    EXPECT_EQ(NomeBaseMembro(nome), base) << nome;
}

TEST_F(CopiaSegurancaTest, MembrosComPastaSaoExtraidosPeloNomeBase) {
  // A name no other program leaves in the temporary folder.
  constexpr const char* kFora = "quv-membro-fora";
  teste::PreencheTabelas(base.banco());
  fs::path membros = pasta.caminho() / "membros";
  teste::GravaMembros(base.banco().Arquivo(), membros);
  auto copiado = teste::Retrata(base.banco(), {"QuvD00.DataCad"});
  teste::EscreveArquivo(membros / kFora, "fora");
  // Each table member is stored under a name with folders, parent references, a backslash or an
  // absolute path. The extra kFora member is stored under two parent-relative names. The restore
  // must find the tables by base name, and kFora must land neither in the data folder nor in its
  // parent.
  std::vector<MembroZip> lista = {
      {"sub/QUVD00.DAT", membros / "QUVD00.DAT"},
      {"../QUVCADACERTO.DAT", membros / "QUVCADACERTO.DAT"},
      {"..\\QUVESTABCAD.DAT", membros / "QUVESTABCAD.DAT"},
      {"/tmp/QUVESTABESTQ.DAT", membros / "QUVESTABESTQ.DAT"},
      {"a/b/QUVMOVCAD.DAT", membros / "QUVMOVCAD.DAT"},
      {"TABELAS.DAT", membros / "TABELAS.DAT"},
      {"../quv-membro-fora", membros / kFora},
      {"../../quv-membro-fora", membros / kFora},
  };
  std::string erro;
  ASSERT_TRUE(GravaZip(Arquivo(), lista, erro)) << erro;
  teste::AlteraTabelas(base.banco());

  EXPECT_EQ(Restaura(Arquivo()), R::Concluida);
  EXPECT_EQ(teste::Retrata(base.banco(), {"QuvD00.DataCad"}), copiado);
  EXPECT_FALSE(fs::exists(base.pasta() / kFora));
  EXPECT_FALSE(fs::exists(base.pasta().parent_path() / kFora));
  EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
}

// Rewrites the uncompressed size of the first member in both of its
// headers.
void TrocaTamanho(const fs::path& arquivo, std::uint32_t tamanho) {
  std::string bytes = teste::LeArquivo(arquivo);
  for (const auto& [assinatura, posicao] :
       {std::pair<std::string, std::size_t>{"PK\x03\x04", 22},
        {"PK\x01\x02", 24}}) {
    // In the ZIP format the uncompressed size sits at offset 22 of the local header and at offset
    // 24 of the central directory entry. find takes the first of each signature, which belongs to
    // the first member.
    std::size_t inicio = bytes.find(assinatura) + posicao;
    // Little-endian write: 100001 is 0x000186A1, giving the bytes A1 86 01 00.
    for (int i = 0; i < 4; ++i)
      bytes[inicio + i] = static_cast<char>((tamanho >> (8 * i)) & 0xFF);
  }
  teste::EscreveArquivo(arquivo, bytes);
}

TEST_F(CopiaSegurancaTest, MembroDeTamanhoAbsurdoOuFalsoERecusado) {
  teste::EscreveArquivo(Arquivo("A.DAT"), std::string(100000, 'a'));
  fs::path extraidos = pasta.caminho() / "extraidos";
  fs::create_directories(extraidos);
  // A huge declared size, then one smaller and one a byte larger than the 100000 bytes actually
  // stored; the test expects each to be refused.
  for (std::uint32_t tamanho : {0x80000000u, 10u, 100001u}) {
    SCOPED_TRACE(tamanho);
    std::string erro;
    ASSERT_TRUE(
        GravaZip(Arquivo("a.zip"), {{"A.DAT", Arquivo("A.DAT")}}, erro));
    // The untouched zip extracts first, so the failure that follows can only come from the
    // rewritten size.
    ASSERT_TRUE(ExtraiMembrosZip(Arquivo("a.zip"), {"A.DAT"}, extraidos,
                                 kLimiteExtracao, erro))
        << erro;
    TrocaTamanho(Arquivo("a.zip"), tamanho);
    EXPECT_FALSE(ExtraiMembrosZip(Arquivo("a.zip"), {"A.DAT"}, extraidos,
                                  kLimiteExtracao, erro));
  }
}

// A version 300 base must come back at version 406: GRAUINSTRUCAO "5" reads "05", the later
// columns NATJUR, EMAIL and CPF exist, and TABELAS gains its TABDEFFISICO row.
TEST_F(CopiaSegurancaTest, CopiaDaVersao300EAtualizadaPara406) {
  fs::path antiga = pasta.caminho() / "antiga";
  teste::CriaBaseAntiga(antiga, 300);
  {
    Banco banco((antiga / kArquivoBanco).string());
    InsereLinha(banco, "QUVMOVCAD",
                {{"NUMREG", std::int64_t{3}},
                 {"COMPETENCIA", std::int64_t{200501}},
                 {"NOME", std::string("JOÃO"_cp)},
                 {"GRAUINSTRUCAO", std::string("5")}});
    InsereLinha(banco, "QUVESTABCAD",
                {{"NUMREG", std::int64_t{3}},
                 {"RAZAOSOCIAL", std::string("EMPRESA DE 2005")}});
    teste::GravaCopiaDe(banco.Arquivo(), Arquivo());
  }
  EXPECT_EQ(Restaura(Arquivo()), R::Concluida);
  EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kSucessoRestauracao});
  EXPECT_EQ(Texto("SELECT Versao FROM QuvD00"), "406");
  EXPECT_EQ(Texto("SELECT NOME || '/' || GRAUINSTRUCAO FROM QUVMOVCAD"),
            "JOÃO/05");
  EXPECT_EQ(Texto("SELECT RAZAOSOCIAL FROM QUVESTABCAD"), "EMPRESA DE 2005");
  auto colunas = teste::ColunasDe(base.banco(), "QUVESTABCAD");
  EXPECT_TRUE(colunas.count("NATJUR") && colunas.count("EMAIL"));
  EXPECT_TRUE(teste::ColunasDe(base.banco(), "QUVMOVCAD").count("CPF"));
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM TABELAS WHERE TABELA = 'TABDEFFISICO'"),
            "1");
}

// The zip holds the files of the previous generation at version "205". Restoring it replaces the
// current rows and stamps QuvD00 with version 406 and today's DataCad.
TEST_F(CopiaSegurancaTest, CopiaDaGeracaoAnteriorSubstituiPelosDB) {
  teste::PreencheTabelas(base.banco());
  fs::path antiga = pasta.caminho() / "antiga";
  fs::create_directories(antiga);
  ASSERT_TRUE(teste::EscreveBaseAnterior(antiga, "205"));
  teste::GravaZipDaPasta(antiga, Arquivo());

  EXPECT_EQ(Restaura(Arquivo()), R::Concluida);
  EXPECT_EQ(interacao.mensagens, std::vector<std::string>{kSucessoRestauracao});
  EXPECT_EQ(Texto("SELECT group_concat(NOME) FROM QUVMOVCAD"), "JOSE DA SILVA");
  EXPECT_EQ(Texto("SELECT group_concat(RAZAOSOCIAL) FROM QUVESTABCAD"),
            "EMPRESA ANTIGA");
  EXPECT_EQ(Texto("SELECT RazaoSoc || '/' || Versao || '/' || DataCad FROM "
                  "QuvD00"),
            "DECLARANTE ANTIGO/406/2011-12-13");
  EXPECT_FALSE(teste::TemProvisorio(base.pasta()));
}

TEST_F(CopiaSegurancaTest, ImportacaoAnteriorQueFalhaNaoApagaNada) {
  teste::PreencheTabelas(base.banco());
  fs::path antiga = pasta.caminho() / "antiga";
  fs::create_directories(antiga);
  ASSERT_TRUE(teste::EscreveBaseAnterior(antiga, "205"));
  // Truncating QUVMOVCAD.DB to 3000 bytes makes the import fail partway, and the base must remain
  // exactly as it was.
  fs::resize_file(antiga / "QUVMOVCAD.DB", 3000);
  teste::GravaZipDaPasta(antiga, Arquivo());
  RestauracaoFalha(Arquivo());
}

}  // namespace
}  // namespace quv
