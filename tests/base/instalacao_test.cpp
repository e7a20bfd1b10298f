/*
 * Tests where the program finds its installed data and the user's folders. A shared folder is
 * expected only for an executable in a bin folder with share/quv beside it, and none for the built
 * test binary. The XDG data and configuration folders fall back to HOME. Ambiente sets an
 * environment variable for a scope and restores it afterwards.
 */
#include "base/instalacao.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quv {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable, or unsets it for nothing, for the life of
// the object; the earlier value comes back at the end.
class Ambiente {
 public:
  Ambiente(const char* nome, const std::optional<std::string>& valor)
      : nome_(nome) {
    // The earlier value is copied at once, since a later setenv can invalidate the pointer getenv
    // gave.
    if (const char* antes = std::getenv(nome)) antes_ = antes;
    Define(valor);
  }
  ~Ambiente() { Define(antes_); }
  // Not copyable, so each earlier value is restored once only.
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;

 private:
  void Define(const std::optional<std::string>& valor) {
    if (valor)
      setenv(nome_, valor->c_str(), 1);
    else
      unsetenv(nome_);
  }
  const char* nome_;
  std::optional<std::string> antes_;
};

TEST(Instalacao, ProgramaEmBinComShareQuvAoLadoEstaInstalado) {
  const fs::path raiz = fs::temp_directory_path() /
                        ("quv_instalacao_" + std::to_string(::getpid()));
  fs::remove_all(raiz);
  fs::create_directories(raiz / "usr/bin");
  fs::create_directories(raiz / "usr/share/quv");
  fs::create_directories(raiz / "build/bin");
  fs::create_directories(raiz / "build/share");
  fs::create_directories(raiz / "share/quv");
  struct Caso {
    const char* executavel;
    fs::path esperada;
  } casos[] = {
      {"usr/bin/quvcli", raiz / "usr/share/quv"},
      {"build/bin/quvcli", {}},  // share/ without quv/
      {"build/quvcli", {}},      // not in a bin folder
      {"usr/quvcli", {}},        // share/quv beside, but not in bin
  };
  // Only the first case has both a bin folder and share/quv beside it.
  for (const Caso& caso : casos)
    EXPECT_EQ(PastaCompartilhada(raiz / caso.executavel), caso.esperada)
        << caso.executavel;
  fs::remove_all(raiz);
}

TEST(Instalacao, ProgramaDaConstrucaoNaoEstaInstalado) {
  // The test binary is not in an installed layout, so no installed folder is found.
  EXPECT_TRUE(PastaInstalada().empty());
}

TEST(Instalacao, PastasDoUsuarioSeguemXdgOuAPastaPessoal) {
  struct Caso {
    const char* nome;
    std::optional<std::string> xdg;
    const char* dados;
    const char* configuracao;
  } casos[] = {
      {"absoluta", "/x/y", "/x/y/quv", "/x/y/quv"},
      {"ausente", std::nullopt, "/casa/u/.local/share/quv",
       "/casa/u/.config/quv"},
      {"vazia", "", "/casa/u/.local/share/quv", "/casa/u/.config/quv"},
      {"relativa", "x/y", "/casa/u/.local/share/quv", "/casa/u/.config/quv"},
  };
  // HOME lasts the whole loop; both XDG variables are restored at the end of each iteration when
  // their objects go out of scope.
  Ambiente home("HOME", "/casa/u");
  for (const Caso& caso : casos) {
    Ambiente dados("XDG_DATA_HOME", caso.xdg);
    Ambiente configuracao("XDG_CONFIG_HOME", caso.xdg);
    // Only an absolute XDG value is used, with quv appended; an absent, empty or relative one
    // falls back to HOME.
    EXPECT_EQ(PastaDadosUsuario(), caso.dados) << caso.nome;
    EXPECT_EQ(PastaConfiguracaoUsuario(), caso.configuracao) << caso.nome;
  }
}

}  // namespace
}  // namespace quv
