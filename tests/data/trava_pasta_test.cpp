/*
 * Tests TravaPasta, which claims a data folder for the program or for a command and, when the
 * folder is already held, reports through situacao() who holds it. Each test uses a fresh
 * PastaTeste folder. A lock lasts as long as its TravaPasta object, so the tests end the holder's
 * scope, reset it or kill its process before trying again. The cases cover every pairing of holder
 * and newcomer, creation of a missing folder, a path that cannot be created, a holder process
 * killed without cleanup, and a command that waits for another to finish.
 */
#include "data/trava_pasta.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <thread>

#include "data/paradox_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using teste::PastaTeste;

// The newcomer's situacao names the holder's use, whatever the newcomer's own use is.
TEST(TravaPasta, QuemChegaDepoisSabeQuemTemAPasta) {
  struct Caso {
    UsoPasta dono, chegou;
    SituacaoTrava esperada;
  } casos[] = {
      {UsoPasta::Programa, UsoPasta::Programa,
       SituacaoTrava::EmUsoPeloPrograma},
      {UsoPasta::Programa, UsoPasta::Comando, SituacaoTrava::EmUsoPeloPrograma},
      {UsoPasta::Comando, UsoPasta::Programa, SituacaoTrava::EmUsoPorComando},
      {UsoPasta::Comando, UsoPasta::Comando, SituacaoTrava::EmUsoPorComando},
  };
  for (const Caso& caso : casos) {
    PastaTeste pasta;
    const std::string nome = pasta.caminho().string();
    {
      TravaPasta dono(nome, caso.dono);
      ASSERT_TRUE(dono.Obtida());
      // The temporary TravaPasta is destroyed at the end of this statement, so it never keeps the
      // folder.
      EXPECT_EQ(TravaPasta(nome, caso.chegou).situacao(), caso.esperada);
    }
    // The holder's scope has ended, so the folder is free again.
    EXPECT_TRUE(TravaPasta(nome, caso.chegou).Obtida());
  }
}

TEST(TravaPasta, CriaAPastaQueFalta) {
  PastaTeste pasta;
  // Two missing levels under the test folder; both are created and the lock file is written inside
  // them.
  fs::path dados = pasta.caminho() / "a" / "Tabelas";
  TravaPasta trava(dados.string(), UsoPasta::Programa);
  EXPECT_TRUE(trava.Obtida());
  EXPECT_TRUE(fs::exists(dados / kArquivoTrava));
}

TEST(TravaPasta, PastaQueNaoPodeSerCriadaEhInacessivel) {
  PastaTeste pasta;
  // A plain file where a folder should be makes arquivo/Tabelas impossible to create.
  std::ofstream(pasta.caminho() / "arquivo") << "x";
  TravaPasta trava((pasta.caminho() / "arquivo" / "Tabelas").string(),
                   UsoPasta::Comando);
  EXPECT_EQ(trava.situacao(), SituacaoTrava::Inacessivel);
}

TEST(TravaPasta, ProgramaMortoNaoDeixaTrava) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  int aviso[2];
  ASSERT_EQ(pipe(aviso), 0);
  // The child takes the lock, reports through the pipe and waits in pause() until it is killed, so
  // it never releases the lock itself.
  pid_t filho = fork();
  if (filho == 0) {
    TravaPasta trava(nome, UsoPasta::Programa);
    char obtida = trava.Obtida() ? '1' : '0';
    // _exit leaves the child without running the test framework's teardown and static destructors
    // inherited from the parent.
    if (write(aviso[1], &obtida, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char obtida = 0;
  // The blocking read waits until the child has tried the lock, so the checks below see it held.
  ASSERT_EQ(read(aviso[0], &obtida, 1), 1);
  ASSERT_EQ(obtida, '1');
  EXPECT_EQ(TravaPasta(nome, UsoPasta::Comando).situacao(),
            SituacaoTrava::EmUsoPeloPrograma);
  kill(filho, SIGKILL);
  // waitpid makes sure the child is gone before the lock is tried again; no lock may outlive its
  // process.
  waitpid(filho, nullptr, 0);
  close(aviso[0]);
  close(aviso[1]);
  EXPECT_TRUE(TravaPasta(nome, UsoPasta::Programa).Obtida());
}

TEST(TravaPasta, ComandoEsperaOutroComandoTerminar) {
  PastaTeste pasta;
  const std::string nome = pasta.caminho().string();
  // Another command holds the folder until the thread resets it after 200 ms. The third argument
  // lets the waiting command wait up to 60 seconds, far longer than needed.
  auto outro = std::make_unique<TravaPasta>(nome, UsoPasta::Comando);
  ASSERT_TRUE(outro->Obtida());
  std::thread termina([&outro] {
    std::this_thread::sleep_for(milliseconds{200});
    outro.reset();
  });
  TravaPasta trava(nome, UsoPasta::Comando, milliseconds{60000});
  // The constructor returns only once it holds the lock or gives up, so the join follows it.
  termina.join();
  EXPECT_TRUE(trava.Obtida());
}

}  // namespace
}  // namespace quv
