#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The files of data/ref, compiled into the core.

namespace quv {

struct ArquivoEmbutido {
  const char* nome;
  const char* dados;
  std::size_t tamanho;

  std::string_view Conteudo() const { return {dados, tamanho}; }
};

const std::vector<ArquivoEmbutido>& ArquivosReferencia();

}  // namespace quv
