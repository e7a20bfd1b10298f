#pragma once

#include <cstdio>
#include <string>

// Poppler's command-line tools run on a PDF a test wrote.

namespace quv::teste {

// Standard output of the command `antes` + the quoted file + `depois`; the
// file is the test's own, in a temporary folder.
inline std::string Poppler(const std::string& antes, const std::string& pdf,
                           const std::string& depois = "") {
  const std::string comando = antes + " '" + pdf + "'" + depois;
  std::string saida;
  FILE* processo = popen(comando.c_str(), "r");
  if (processo == nullptr) return saida;
  char bloco[4096];
  std::size_t lidos;
  while ((lidos = fread(bloco, 1, sizeof bloco, processo)) > 0) {
    saida.append(bloco, lidos);
  }
  pclose(processo);
  return saida;
}

}  // namespace quv::teste
