/*
 * Notes at construction whether the mark file already existed and creates it if absent. Remove
 * deletes it and ignores any error.
 */
#include "data/marca_abertura.h"

#include <fstream>

namespace quv {

namespace fs = std::filesystem;

MarcaAbertura::MarcaAbertura(const std::string& pasta)
    : arquivo_(fs::path(pasta) / kArquivoMarcaAbertura) {
  std::error_code erro;
  encontrada_ = fs::exists(arquivo_, erro);
  if (!encontrada_) std::ofstream{arquivo_}.close();
}

void MarcaAbertura::Remove() {
  std::error_code erro;
  fs::remove(arquivo_, erro);
}

}  // namespace quv
