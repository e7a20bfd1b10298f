#include "cli/modulos.h"

#include "base/instalacao.h"

namespace quv {

namespace fs = std::filesystem;

fs::path CaminhoModulo(const char* nome) {
  const fs::path pasta = PastaDoExecutavel();
  std::error_code erro;
  if (fs::exists(pasta / nome, erro)) return pasta / nome;
  return pasta / ".." / QUV_PASTA_MODULOS / nome;
}

}  // namespace quv
