/*
 * Locates the program's folders on Linux and never fails: the executable's path is read from the
 * /proc/self/exe link, the installed data folder is derived from it by the "<prefix>/bin" layout,
 * and the user's folders come from XDG variables with fallbacks under the home folder.
 */
#include "base/instalacao.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace quv {

namespace fs = std::filesystem;

namespace {

const char kNomePrograma[] = "quv";

fs::path Executavel() {
  std::error_code erro;
  // The error_code overload keeps an unreadable link from throwing; callers then see an empty path
  // and fall back.
  fs::path exe = fs::read_symlink("/proc/self/exe", erro);
  return erro ? fs::path() : exe;
}

// The folder an XDG variable names when it is an absolute path, else
// `padrao` under the home folder; followed by the program's name.
fs::path PastaXdg(const char* variavel, const char* padrao) {
  const char* valor = std::getenv(variavel);
  // A relative value is ignored, so XDG_DATA_HOME="dados" gives ~/.local/share/quv.
  const fs::path base = valor && fs::path(valor).is_absolute()
                            ? fs::path(valor)
                            : PastaPessoal() / padrao;
  return base / kNomePrograma;
}

}  // namespace

fs::path PastaDoExecutavel() {
  const fs::path exe = Executavel();
  return exe.empty() ? fs::current_path() : exe.parent_path();
}

fs::path PastaCompartilhada(const fs::path& executavel) {
  const fs::path bin = executavel.parent_path();
  // For /usr/bin/quv this checks /usr/share/quv; an executable whose folder is not named "bin"
  // gives empty at once.
  if (bin.filename() != "bin") return {};
  const fs::path pasta = bin.parent_path() / "share" / kNomePrograma;
  std::error_code erro;
  return fs::is_directory(pasta, erro) ? pasta : fs::path();
}

fs::path PastaInstalada() {
  const fs::path exe = Executavel();
  return exe.empty() ? fs::path() : PastaCompartilhada(exe);
}

fs::path PastaPessoal() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* conta = getpwuid(getuid()); conta && conta->pw_dir)
    return conta->pw_dir;
  return fs::current_path();
}

fs::path PastaDadosUsuario() {
  return PastaXdg("XDG_DATA_HOME", ".local/share");
}

fs::path PastaConfiguracaoUsuario() {
  return PastaXdg("XDG_CONFIG_HOME", ".config");
}

}  // namespace quv
