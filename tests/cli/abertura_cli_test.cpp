/*
 * Runs the quvcli program against temporary data folders to test how a command opens its folder.
 * Opening covers version checks and upgrades, recovery of earlier tables, damaged or empty
 * database files, read-only folders, locks held by the desktop program or by another command, the
 * date check against the last access, and the conversion of deactivated CBO codes. Each test
 * prepares the folder, runs the program through RodaQuvcli and checks its exit status, standard
 * output and standard error, and sometimes the database afterwards. The statuses seen are 0 for
 * success, 1 for a defect found by verificar-base, 3 for a usage problem or a needed option, and 4
 * for a folder the command refuses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "base/arquivos.h"
#include "cli/quvcli_teste.h"
#include "data/abertura.h"
#include "data/base_antiga_teste.h"
#include "data/linha_tabela.h"
#include "data/marca_abertura.h"
#include "data/paradox_teste.h"
#include "data/trava_pasta.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::RodaQuvcli;

std::size_t TabelasAnteriores(const teste::BaseTemporaria& base) {
  // Counts the earlier version's .DB tables still in the folder.
  return ListaArquivos((base.pasta() / "*.DB").string()).size();
}

TEST(QuvcliAbertura, BaseDeVersaoPosteriorEhRecusada) {
  teste::BaseTemporaria base;
  // A stored version of 407 is newer than the 406 this program reaches, so the command is refused
  // before it runs.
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
  // The base is closed before its files are replaced by an old one at version 300.
  ASSERT_TRUE(FechaBase(base.dados()));
  teste::CriaBaseAntiga(base.pasta(), 300);
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  EXPECT_EQ(r.status, 0) << r.erro;
  Banco banco((base.pasta() / kArquivoBanco).string());
  // The command upgrades to version 406 and adds the NATJUR column.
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
  // Without a choice, or with an invalid one, the five earlier tables stay untouched.
  EXPECT_EQ(TabelasAnteriores(base), 5u);

  r = RodaQuvcli(base, {"codigo", "uf", "SP", "--recuperar", "talvez"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(TabelasAnteriores(base), 5u);

  r = RodaQuvcli(base, {"parametros", "--recuperar", "sim"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_NE(r.saida.find("DECLARANTE ANTIGO"), std::string::npos) << r.saida;
  // With sim, the earlier data are imported, the earlier tables are removed and the version ends
  // at 406.
  EXPECT_EQ(TabelasAnteriores(base), 0u);
  EXPECT_EQ(base.banco().Escalar("SELECT Versao FROM QuvD00"), 406);
}

TEST(QuvcliAbertura, RecuperarNaoApagaAsTabelasAnteriores) {
  teste::BaseTemporaria base;
  ASSERT_TRUE(teste::EscreveBaseAnterior(base.pasta(), "205"));
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP", "--recuperar=nao"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "SAO PAULO\n");
  // With nao, the earlier tables are removed and nothing is imported.
  EXPECT_EQ(TabelasAnteriores(base), 0u);
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QUVESTABCAD"), 0);
}

// Replaces the database file with `bytes`.
void SubstituiBanco(teste::BaseTemporaria& base, const std::string& bytes) {
  // The base is closed first, and the -wal and -shm companions are removed so SQLite has nothing
  // left to apply to the new bytes.
  ASSERT_TRUE(FechaBase(base.dados()));
  for (const char* resto : {"", "-wal", "-shm"})
    fs::remove(base.pasta() / (std::string(kArquivoBanco) + resto));
  std::ofstream(base.pasta() / kArquivoBanco, std::ios::binary) << bytes;
}

// The database file with one page of its rows overwritten, as a disk that
// lost a write leaves it.
void DanificaPagina(teste::BaseTemporaria& base) {
  Banco& banco = base.banco();
  // The checkpoint moves the write-ahead log into the main file, so the byte written below is not
  // overridden by pages still in the log.
  banco.ExecutaScript("PRAGMA wal_checkpoint(TRUNCATE)");
  // rootpage counts from 1, so (rootpage-1)*page_size is the byte offset of the table's first
  // page.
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
         // 8192 bytes of one repeated value, with nothing of a database header.
         SubstituiBanco(base, std::string(8192, '\x5A'));
       },
       {"parametros"},
       4,
       "A base de dados em {PASTA} está danificada.\n"
       "Restaure uma Cópia de Segurança: antes, retire da pasta de dados os "
       "arquivos quv.sqlite3* (guarde-os em outro lugar) para que o QUV crie "
       "uma base nova.\n"},
      // The check that finds it runs after a run that did not close the
      // folder.
      {"página danificada",
       [](teste::BaseTemporaria& base) {
         DanificaPagina(base);
         // An empty marker file makes the folder look as if a run did not close it, which triggers
         // the check at opening.
         std::ofstream{base.pasta() / kArquivoMarcaAbertura}.close();
       },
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
         // Write permission is removed from the folder; the case runs without privileges, since a
         // privileged user would write anyway.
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
    // Owner permissions are restored so the temporary folder can be removed.
    fs::permissions(base.pasta(), fs::perms::owner_all, fs::perm_options::add);
    std::string erro = caso.erro;
    if (auto lugar = erro.find("{PASTA}"); lugar != std::string::npos)
      erro.replace(lugar, 7, base.pasta().string());
    EXPECT_EQ(r.status, caso.status) << caso.nome;
    EXPECT_EQ(r.erro, erro) << caso.nome;
  }
}

// The commands that `quvcli --help` lists.
std::set<std::string> ComandosDaAjuda(const teste::BaseTemporaria& base) {
  std::istringstream ajuda(RodaQuvcli(base, {"--help"}).saida);
  std::set<std::string> nomes;
  bool naLista = false;
  for (std::string linha; std::getline(ajuda, linha);) {
    if (linha == "Comandos:") naLista = true;
    if (linha.empty()) naLista = false;
    // Commands are the lines indented exactly two spaces between "Comandos:" and the next blank
    // line; the name runs up to the first space.
    if (naLista && linha.starts_with("  ") && linha[2] != ' ')
      nomes.insert(linha.substr(2, linha.find(' ', 2) - 2));
  }
  return nomes;
}

// Every command enters the data folder the one way: held as the desktop
// program holds it, each is refused with the same message and status.
TEST(QuvcliAbertura, ProgramaAbertoNaPastaRecusaOsComandos) {
  teste::BaseTemporaria base;
  const std::string copia = (base.pasta() / "copia.quv").string();
  // The backup is made before the lock, so restaurar has a real file to refuse.
  ASSERT_EQ(RodaQuvcli(base, {"copia-seguranca", copia}).status, 0);
  TravaPasta programa(base.pasta().string(), UsoPasta::Programa);
  ASSERT_TRUE(programa.Obtida());
  const std::string arquivo =
      std::string(QUV_FIXTURES) + "/analise/correto_atual.M03";
  const std::string estab = "1:11222333000181";
  const std::vector<std::string> comandos[] = {
      {"verificar-dv", "cnpj", "11222333000181"},
      {"codigo", "uf", "SP"},
      {"analisar", arquivo},
      {"gerar", "dovra"},
      {"pendencias"},
      {"converter-acerto", arquivo},
      {"unificar", arquivo, arquivo},
      {"parametros", "--razao-social", "OUTRA EMPRESA"},
      {"copia-seguranca", (base.pasta() / "outra.quv").string()},
      {"restaurar", copia},
      {"estabelecimentos"},
      {"estabelecimento", "mostrar", "--tipo", "1", "--identificador",
       "11222333000181"},
      {"movimento", "listar", "--estabelecimento", estab},
      {"acerto", "listar", "--estabelecimento", estab},
      {"consultar", arquivo},
      {"corrigir", arquivo, "--campo", "2:razao-social=OUTRA"},
      {"extrato", (base.pasta() / "extrato.zip").string()},
      {"relatorio", "resumo", "--pdf", (base.pasta() / "r.pdf").string()},
      {"verificar-base"},
  };
  const std::string mensagem =
      "O QUV está aberto na pasta de dados " + base.pasta().string() +
      ".\nFeche o programa e repita o comando, ou indique outra pasta com "
      "--dados.\n";
  std::set<std::string> testados;
  for (const auto& argumentos : comandos) {
    testados.insert(argumentos[0]);
    auto r = RodaQuvcli(base, argumentos);
    EXPECT_EQ(r.status, 4) << argumentos[0];
    EXPECT_EQ(r.saida, "") << argumentos[0];
    // The extract's command may first warn of its missing key setting.
    EXPECT_TRUE(r.erro.ends_with(mensagem)) << argumentos[0] << r.erro;
  }
  // Every command in the help must be in the list, so a new command without a case here fails the
  // test.
  EXPECT_EQ(testados, ComandosDaAjuda(base));
  // The backup command was refused before it wrote anything.
  EXPECT_FALSE(fs::exists(base.pasta() / "outra.quv"));
}

// The date window's check: a computer date earlier than the last access
// is refused unless confirmed; an accepted one becomes the last access.
TEST(QuvcliAbertura, DataAnteriorAoUltimoAcessoPedeConfirmacao) {
  teste::BaseTemporaria base;
  // DataCad holds the last access date; QUV_HOJE fixes today's date for each run.
  base.banco().Executa("UPDATE QuvD00 SET DataCad = '2010-03-10'");
  struct Caso {
    const char* hoje;
    std::vector<std::string> argumentos;
    int status;
    const char* ultimoAcesso;
  } casos[] = {
      {"09/03/2010", {"codigo", "uf", "SP"}, 3, "2010-03-10"},
      {"09/03/2010",
       {"--confirmar-data", "codigo", "uf", "SP"},
       0,
       "2010-03-09"},
      {"10/03/2010", {"codigo", "uf", "SP"}, 0, "2010-03-10"},
      {"05/04/2010",
       {"codigo", "uf", "SP", "--confirmar-data"},
       0,
       "2010-04-05"},
  };
  for (const Caso& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos, {{"QUV_HOJE", caso.hoje}});
    EXPECT_EQ(r.status, caso.status) << caso.hoje << r.erro;
    EXPECT_EQ(r.saida, caso.status == 0 ? "SAO PAULO\n" : "") << caso.hoje;
    EXPECT_EQ(TextoDe(LeTodas(base.banco(), "QuvD00").at(0).at("DataCad")),
              caso.ultimoAcesso)
        << caso.hoje;
  }
  auto r =
      RodaQuvcli(base, {"codigo", "uf", "SP"}, {{"QUV_HOJE", "01/01/2010"}});
  EXPECT_EQ(r.erro,
            "Data não pode ser inferior a última\ndata de acesso: 05/04/2010\n"
            "Corrija a data do computador e repita o comando. Se a data de "
            "hoje, 01/01/2010, estiver certa, repita o comando com "
            "--confirmar-data.\n");
}

// As the desktop's first activation: the month's deactivated CBO codes
// are converted, with the warning, whatever the command.
TEST(QuvcliAbertura, ConverteOsCBODesativadosDoMes) {
  teste::BaseTemporaria base;
  // Only the row of the current month (201112) is converted; the row of 201111 keeps its code.
  base.banco().Executa("UPDATE QuvD00 SET Competencia = 201112");
  InsereLinha(base.banco(), "QUVMOVCAD",
              {{"NUMREG", std::int64_t{1}},
               {"COMPETENCIA", std::int64_t{201112}},
               {"Cbo2000", std::string("214275")}});
  InsereLinha(base.banco(), "QUVMOVCAD",
              {{"NUMREG", std::int64_t{2}},
               {"COMPETENCIA", std::int64_t{201111}},
               {"Cbo2000", std::string("214275")}});
  auto r = RodaQuvcli(base, {"verificar-dv", "cep", "01001000"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.erro,
            "Nesta versão houve alteração na CBO2000.\nNa sua base existiam "
            "CBO's que foram desativados.\nEstes CBO's já foram convetidos.\n"
            "Maiores informações na Ajuda, item 'O que há de novo?'\n");
  std::vector<std::string> codigos;
  for (auto& linha : LeTodas(base.banco(), "QUVMOVCAD"))
    codigos.push_back(TextoDe(linha.at("Cbo2000")));
  EXPECT_EQ(codigos, (std::vector<std::string>{"214005", "214275"}));
  // The warning appears once: the next command prints nothing on standard error.
  EXPECT_EQ(RodaQuvcli(base, {"codigo", "uf", "SP"}).erro, "");
}

// Options stand before or after the command's name; an option of one
// value given twice is refused before anything is done, whatever the
// command.
TEST(QuvcliAbertura, OpcoesEmQualquerLugarEUmaVezSo) {
  teste::BaseTemporaria base;
  const std::string pasta = base.pasta().string();
  const std::string repetida =
      " foi informada mais de uma vez; informe-a uma vez só. Use \"quvcli "
      "--help\".\n";
  struct Caso {
    std::vector<std::string> argumentos;
    int status;
    std::string saida;
    std::string erro;
  } casos[] = {
      {{"--dados", pasta, "codigo", "uf", "SP"}, 0, "SAO PAULO\n", ""},
      {{"--dados=" + pasta, "--recuperar", "nao", "codigo", "uf", "SP"},
       0,
       "SAO PAULO\n",
       ""},
      {{"--json", "codigo", "--dados", pasta, "uf", "SP", "--json"},
       0,
       "{\"tabela\":\"uf\",\"codigos\":[{\"codigo\":\"SP\","
       "\"descricao\":\"SAO PAULO\"}]}\n",
       ""},
      {{"--dados", pasta, "codigo", "uf", "SP", "--dados", pasta},
       3,
       "",
       "A opção --dados" + repetida},
      {{"--recuperar", "sim", "codigo", "uf", "SP", "--recuperar=sim"},
       3,
       "",
       "A opção --recuperar" + repetida},
      {{"parametros", "--salario", "600", "--salario=700"},
       3,
       "",
       "A opção --salario" + repetida},
      {{"consultar", std::string(QUV_FIXTURES) + "/analise/correto_atual.M03",
        "--registro", "1", "--registro", "2"},
       3,
       "",
       "A opção --registro" + repetida},
  };
  for (const Caso& caso : casos) {
    auto r = RodaQuvcli(base, caso.argumentos);
    EXPECT_EQ(r.status, caso.status) << caso.argumentos[0] << r.erro;
    EXPECT_EQ(r.saida, caso.saida) << caso.argumentos[0];
    EXPECT_EQ(r.erro, caso.erro) << caso.argumentos[0];
  }
  // Neither salary was saved, so the repeated option was refused before the command did anything.
  EXPECT_EQ(base.banco().Escalar("SELECT COUNT(*) FROM QuvD00 WHERE Salario "
                                 "IN (600, 700)"),
            0);
}

TEST(QuvcliAbertura, ComandoEsperaOutroComandoNaPasta) {
  teste::BaseTemporaria base;
  // The lock is held in a unique_ptr so the thread can release it by resetting the pointer.
  auto outro =
      std::make_unique<TravaPasta>(base.pasta().string(), UsoPasta::Comando);
  ASSERT_TRUE(outro->Obtida());
  // After 300 ms the other command's lock is released, and the command waiting for it can go on.
  std::thread termina([&outro] {
    std::this_thread::sleep_for(std::chrono::milliseconds{300});
    outro.reset();
  });
  auto r = RodaQuvcli(base, {"codigo", "uf", "SP"});
  termina.join();
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "SAO PAULO\n");
  // Standard error holds only the waiting notice.
  EXPECT_EQ(r.erro,
            "Aguardando o fim de outro comando do quvcli nesta pasta de "
            "dados...\n");
}

// The check on request: its result as text or JSON, and its status; a
// defect leaves the mark of the folder in use, so the next command checks
// at its opening and is refused.
TEST(QuvcliAbertura, VerificarBaseDizOResultado) {
  teste::BaseTemporaria base;
  auto r = RodaQuvcli(base, {"verificar-base"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida,
            "A base de dados está íntegra: nenhum defeito foi encontrado e os "
            "índices foram reconstruídos.\n");
  r = RodaQuvcli(base, {"verificar-base", "--json"});
  EXPECT_EQ(r.status, 0) << r.erro;
  EXPECT_TRUE(r.saida.starts_with("{\"integra\":true,\"defeito\":null,"))
      << r.saida;
  // An extra argument or an unknown option gives 3.
  EXPECT_EQ(RodaQuvcli(base, {"verificar-base", "demais"}).status, 3);
  EXPECT_EQ(RodaQuvcli(base, {"verificar-base", "--pdf", "x"}).status, 3);
  // A clean check leaves no marker of the folder in use.
  EXPECT_FALSE(fs::exists(base.pasta() / kArquivoMarcaAbertura));

  DanificaPagina(base);
  r = RodaQuvcli(base, {"verificar-base", "--json"});
  EXPECT_EQ(r.status, 1) << r.erro;
  EXPECT_TRUE(r.saida.starts_with("{\"integra\":false,\"defeito\":\""))
      << r.saida;
  // The defect leaves the marker, so the next command checks at opening and is refused with status
  // 4.
  EXPECT_TRUE(fs::exists(base.pasta() / kArquivoMarcaAbertura));
  r = RodaQuvcli(base, {"estabelecimentos"});
  EXPECT_EQ(r.status, 4);
  EXPECT_NE(r.erro.find("está danificada"), std::string::npos) << r.erro;
}

}  // namespace
}  // namespace quv
