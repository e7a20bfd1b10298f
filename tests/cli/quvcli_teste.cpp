#include "cli/quvcli_teste.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quv::teste {

namespace {

std::string Le(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo);
  std::stringstream conteudo;
  conteudo << entrada.rdbuf();
  return conteudo.str();
}

}  // namespace

SaidaCli RodaQuvcli(const BaseTemporaria& base,
                    const std::vector<std::string>& argumentos,
                    const Ambiente& ambiente) {
  auto saida = base.pasta() / "saida.txt";
  auto erro = base.pasta() / "erro.txt";
  pid_t filho = fork();
  if (filho == 0) {
    std::vector<std::string> todos = {QUVCLI_PATH};
    todos.insert(todos.end(), argumentos.begin(), argumentos.end());
    todos.push_back("--dados");
    todos.push_back(base.pasta().string());
    std::vector<char*> argv;
    for (auto& arg : todos) argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (const auto& [nome, valor] : ambiente)
      setenv(nome.c_str(), valor.c_str(), 1);
    if (!freopen(saida.c_str(), "w", stdout) ||
        !freopen(erro.c_str(), "w", stderr))
      _exit(127);
    execv(QUVCLI_PATH, argv.data());
    _exit(127);
  }
  int estado = 0;
  waitpid(filho, &estado, 0);
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Le(saida), Le(erro)};
}

}  // namespace quv::teste
