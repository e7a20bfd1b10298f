/*
 * Finds a shared module and one of its entries at run time, first beside the executable and then
 * in the installed modules folder.
 */
#include "cli/modulos.h"

#include <dlfcn.h>

#include <filesystem>

#include "base/instalacao.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

// Both places found from the program's own folder.
fs::path CaminhoModulo(const char* nome) {
  const fs::path pasta = PastaDoExecutavel();
  std::error_code erro;
  // An error while checking counts as absent, so the installed path is tried.
  if (fs::exists(pasta / nome, erro)) return pasta / nome;
  return pasta / ".." / QUV_PASTA_MODULOS / nome;
}

}  // namespace

void* EntradaDoModulo(const char* nome, const char* entrada) {
  // RTLD_NOW resolves all symbols at load, so an unresolved dependency makes dlopen return null
  // here.
  void* modulo = dlopen(CaminhoModulo(nome).c_str(), RTLD_NOW | RTLD_LOCAL);
  return modulo == nullptr ? nullptr : dlsym(modulo, entrada);
}

}  // namespace quv
