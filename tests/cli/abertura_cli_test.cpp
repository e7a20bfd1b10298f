#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "base/arquivos.h"
#include "cli/quvcli_teste.h"
#include "data/abertura.h"
#include "data/base_antiga_teste.h"
#include "data/paradox_teste.h"
#include "data/trava_pasta.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::RodaQuvcli;

std::size_t TabelasAnteriores(const teste::BaseTemporaria& base) {
  return ListaArquivos((base.pasta() / "*.DB").string()).size();
}

TEST(QuvcliAbertura, BaseDeVersaoPosteriorEhRecusada) {
  teste::BaseTemporaria base;
  base.banco().Executa("UPDATE QuvD00 SET Versao = ?", {"407"});
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(r.erro,
            "A versão do QUV foi atualizada com uma versão inferior.\n"
            "Execute a atualização com a versão 4.07 ou superior.\n");
}

TEST(QuvcliAbertura, ComandoAtualizaBaseDeVersaoAnterior) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(FechaBase(base.dados()));
  teste::CriaBaseAntiga(base.pasta(), 300);
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 0) << r.erro;
  Banco banco((base.pasta() / kArquivoBanco).string());
  EXPECT_EQ(banco.Escalar("SELECT Versao FROM QuvD00"), 406);
  EXPECT_EQ(teste::ColunasDe(banco, "QUVESTABCAD").count("NATJUR"), 1u);
}

TEST(QuvcliAbertura, TabelasAnterioresPedemAOpcaoRecuperar) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "205"));
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.saida, "");
  EXPECT_NE(r.erro.find("--recuperar sim"), std::string::npos) << r.erro;
  EXPECT_NE(r.erro.find("--recuperar nao"), std::string::npos) << r.erro;
  EXPECT_EQ(TabelasAnteriores(base), 5u);

  r = RodaQuvcli(base, {"codigo", "uf", "SP", "--recuperar", "talvez"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(TabelasAnteriores(base), 5u);

  r = RodaQuvcli(base, {"parametros", "--recuperar", "sim"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_NE(r.saida.find("DECLARANTE ANTIGO"), std::string::npos) << r.saida;
  EXPECT_EQ(TabelasAnteriores(base), 0u);
  EXPECT_EQ(base.banco().Escalar("SELECT Versao FROM QuvD00"), 406);
}

TEST(QuvcliAbertura, RecuperarNaoApagaAsTabelasAnteriores) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "205"));
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP", "--recuperar=nao"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "SAO PAULO\n");
  EXPECT_EQ(TabelasAnteriores(base), 0u);
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QUVESTABCAD"), 0);
}

// Replaces the database file with `bytes`.
void SubstituiBanco(teste::BaseTemporaria& base, const std::string& bytes) {
  ASSERT_TRUE(FechaBase(base.dados()));
  for (const char* resto : {"", "-wal", "-shm"})
    fs::remove(base.pasta() / (std::string(kArquivoBanco) + resto));
  std::ofstream(base.pasta() / kArquivoBanco, std::ios::binary) << bytes;
}

// The database file with one page of its rows overwritten, as a disk that
// lost a write leaves it.
void DanificaPagina(teste::BaseTemporaria& base) {
  Banco& banco = base.banco();
  banco.ExecutaScript("PRAGMA wal_checkpoint(TRUNCATE)");
  std::int64_t posicao = (*banco.Escalar("SELECT rootpage FROM sqlite_master "
                                         "WHERE name = 'QUVESTABCAD'") -
                          1) *
                         *banco.Escalar("PRAGMA page_size");
  ASSERT_TRUE(FechaBase(base.dados()));
  std::fstream arquivo(base.pasta() / kArquivoBanco,
                       std::ios::in | std::ios::out | std::ios::binary);
  arquivo.seekp(posicao);
  arquivo.put('\x07');
}

TEST(QuvcliAbertura, FalhasDaPastaDeDadosEmPortugues) {
  struct Caso {
    const char* nome;
    std::function<void(teste::BaseTemporaria&)> prepara;
    std::vector<std::string> argumentos;
    int status;
    std::string erro;  // {PASTA} stands for the data folder
    teste::Usuario usuario = teste::Usuario::Atual;
  } casos[] = {
      {"arquivo que não é base",
       [](teste::BaseTemporaria& base) {
         SubstituiBanco(base, std::string(8192, '\x5A'));
       },
       {"parametros"},
       4,
       "A base de dados em {PASTA} está danificada.\n"
       "Restaure uma Cópia de Segurança: antes, retire da pasta de dados os "
       "arquivos quv.sqlite3* (guarde-os em outro lugar) para que o QUV crie "
       "uma base nova.\n"},
      {"página danificada",
       DanificaPagina,
       {"parametros"},
       4,
       "A base de dados em {PASTA} está danificada.\n"
       "Restaure uma Cópia de Segurança: antes, retire da pasta de dados os "
       "arquivos quv.sqlite3* (guarde-os em outro lugar) para que o QUV crie "
       "uma base nova.\n"},
      {"arquivo vazio",
       [](teste::BaseTemporaria& base) { SubstituiBanco(base, ""); },
       {"codigo", "uf", "SP"},
       0,
       "O arquivo da base de dados em {PASTA} estava vazio e uma base nova "
       "foi criada.\nSe havia dados nela, restaure uma Cópia de Segurança.\n"},
      {"pasta somente leitura",
       [](teste::BaseTemporaria& base) {
         ASSERT_TRUE(FechaBase(base.dados()));
         fs::permissions(base.pasta(),
                         fs::perms::owner_write | fs::perms::group_write |
                             fs::perms::others_write,
                         fs::perm_options::remove);
       },
       {"parametros"},
       4,
       "A pasta de dados {PASTA} é somente leitura: o QUV não pode gravar "
       "nela.\nDê permissão de gravação nessa pasta ou use outra pasta de "
       "dados.\n",
       teste::Usuario::SemPrivilegios},
      {"--dados vazio",
       [](teste::BaseTemporaria&) {},
       {"parametros", "--dados", ""},
       3,
       "A opção --dados precisa do nome de uma pasta. Use \"quvcli "
       "--help\".\n"},
      {"--dados= vazio",
       [](teste::BaseTemporaria&) {},
       {"codigo", "uf", "SP", "--dados="},
       3,
       "A opção --dados precisa do nome de uma pasta. Use \"quvcli "
       "--help\".\n"},
  };
  for (const Caso& caso : casos) {
    teste::BaseTemporaria base;
    caso.prepara(base);
    auto r = RodaQuvcli(base, caso.argumentos, {}, caso.usuario);
    fs::permissions(base.pasta(), fs::perms::owner_all, fs::perm_options::add);
    std::string erro = caso.erro;
    if (auto lugar = erro.find("{PASTA}"); lugar != std::string::npos)
      erro.replace(lugar, 7, base.pasta().string());
    EXPECT_EQ(r.status, caso.status) << caso.nome;
    EXPECT_EQ(r.erro, erro) << caso.nome;
  }
}

// The data folder held as the desktop program holds it.
TEST(QuvcliAbertura, ProgramaAbertoNaPastaRecusaOsComandos) {
  teste::BaseTemporaria base;
  const std::string copia = (base.pasta() / "copia.quv").string();
  ASSERT_EQ(RodaQuvcli(base, {"copia-seguranca", copia}).status, 0);
  TravaPasta programa(base.pasta().string(), UsoPasta::Programa);
  ASSERT_TRUE(programa.Obtida());
  const std::vector<std::string> comandos[] = {
      {"parametros", "--razao-social", "OUTRA EMPRESA"},
      {"restaurar", copia},
      {"copia-seguranca", (base.pasta() / "outra.quv").string()},
      {"analisar", std::string(QUV_FIXTURES) + "/analise/correto_atual.M03"},
      {"codigo", "uf", "SP"},
  };
  const std::string mensagem =
      "O QUV está aberto na pasta de dados " + base.pasta().string() +
      ".\nFeche o programa e repita o comando, ou indique outra pasta com "
      "--dados.\n";
  for (const auto& argumentos : comandos) {
    auto r = RodaQuvcli(base, argumentos);
    EXPECT_EQ(r.status, 4) << argumentos[0];
    EXPECT_EQ(r.saida, "") << argumentos[0];
    EXPECT_EQ(r.erro, mensagem) << argumentos[0];
  }
  EXPECT_FALSE(fs::exists(base.pasta() / "outra.quv"));
}

TEST(QuvcliAbertura, ComandoEsperaOutroComandoNaPasta) {
  teste::BaseTemporaria base;
  auto outro =
      std::make_unique<TravaPasta>(base.pasta().string(), UsoPasta::Comando);
  ASSERT_TRUE(outro->Obtida());
  std::thread termina([&outro] {
    std::this_thread::sleep_for(std::chrono::milliseconds{300});
    outro.reset();
  });
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  termina.join();
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "SAO PAULO\n");
  EXPECT_EQ(r.erro,
            "Aguardando o fim de outro comando do quvcli nesta pasta de "
            "dados...\n");
}

}  // namespace
}  // namespace quv
