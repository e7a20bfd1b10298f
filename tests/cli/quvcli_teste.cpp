/*
 * Runs quvcli, or another program, in a forked child against a temporary data folder and returns
 * its exit status with the text of both outputs. The child builds argv, adds "--dados" with the
 * folder unless the caller named one, and sets the extra environment. It then sends stdout and
 * stderr to files beside the folder, may drop root to "nobody", and execs. The parent waits, reads
 * both files and removes them. Exit 127 marks a child that failed before or at exec, and -1 one
 * that did not end normally.
 */
#include "cli/quvcli_teste.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quv::teste {

namespace {

namespace fs = std::filesystem;

// The user id of "nobody" on Debian.
constexpr uid_t kSemPrivilegios = 65534;

std::string Le(const fs::path& arquivo) {
  std::ifstream entrada(arquivo);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

// Matches both "--dados" and "--dados=..." forms, by prefix.
bool NomeiaPasta(const std::vector<std::string>& argumentos) {
  return std::any_of(
      argumentos.begin(), argumentos.end(),
      [](const std::string& arg) { return arg.rfind("--dados", 0) == 0; });
}

// Drops root's privileges in the child; false when they cannot be dropped.
bool DeixaPrivilegios(Usuario usuario) {
  if (usuario == Usuario::Atual || geteuid() != 0) return true;
  // The group is changed first, because after setuid the process may no longer change its group.
  return setgid(kSemPrivilegios) == 0 && setuid(kSemPrivilegios) == 0;
}

}  // namespace

BaseSemAcesso::BaseSemAcesso() {
  // Every fixture built on this base starts with DataCad cleared.
  banco().Executa("UPDATE QuvD00 SET DataCad = NULL");
}

SaidaCli RodaQuvcli(const BaseTemporaria& base,
                    const std::vector<std::string>& argumentos,
                    const Ambiente& ambiente, Usuario usuario) {
  return RodaPrograma(QUVCLI_PATH, base, argumentos, ambiente, usuario);
}

SaidaCli RodaPrograma(const fs::path& programa, const BaseTemporaria& base,
                      const std::vector<std::string>& argumentos,
                      const Ambiente& ambiente, Usuario usuario) {
  // The output goes beside the data folder, which may be read-only.
  const fs::path& prefixo = base.pasta();
  auto saida = fs::path(prefixo.string() + "-saida.txt");
  auto erro = fs::path(prefixo.string() + "-erro.txt");
  pid_t filho = fork();
  if (filho == 0) {
    std::vector<std::string> todos = {programa.string()};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    // A folder the caller names wins; otherwise the base's folder is used.
    if (!NomeiaPasta(argumentos)) {
      todos.push_back("--dados");
      todos.push_back(base.pasta().string());
    }
    std::vector<char*> argv;
    for (auto& arg : todos) argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (const auto& [nome, valor] : ambiente)
      setenv(nome.c_str(), valor.c_str(), 1);
    if (!freopen(saida.c_str(), "w", stdout) ||
        !freopen(erro.c_str(), "w", stderr) || !DeixaPrivilegios(usuario))
      _exit(127);
    execv(programa.c_str(), argv.data());
    _exit(127);
  }
  int estado = 0;
  waitpid(filho, &estado, 0);
  // A killed child has no exit code, so -1 is reported.
  SaidaCli resultado{WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Le(saida),
                     Le(erro)};
  std::error_code ignorado;
  fs::remove(saida, ignorado);
  fs::remove(erro, ignorado);
  return resultado;
}

}  // namespace quv::teste
