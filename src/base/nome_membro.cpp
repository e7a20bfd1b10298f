/*
 * Base name after the last slash or backslash: a\b/c.txt gives c.txt, and ".." gives empty.
 */
#include "base/membros_zip.h"

namespace quv {

std::string NomeBaseMembro(const std::string& nome) {
  auto barra = nome.find_last_of("/\\");
  std::string base = barra == std::string::npos ? nome : nome.substr(barra + 1);
  return base == "." || base == ".." ? std::string() : base;
}

}  // namespace quv
