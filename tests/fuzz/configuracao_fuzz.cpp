#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "params/configuracao.h"

// libFuzzer target: any bytes as a settings file. Besides memory errors, a
// warning list longer than its bound or a warning that carries a control
// character to the terminal counts as a crash.

namespace {

constexpr std::size_t kAvisosNoMaximo = 11;

bool TemControle(const std::string& texto) {
  for (char c : texto) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(bytes), tamanho);
  const quv::Configuracao configuracao = quv::InterpretaConfiguracao(texto);
  if (configuracao.avisos.size() > kAvisosNoMaximo) std::abort();
  for (const std::string& aviso : configuracao.avisos)
    if (TemControle(aviso)) std::abort();
  return 0;
}
