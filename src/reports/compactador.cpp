/*
 * Holds one zlib deflate stream, opened in the constructor and ended in the destructor. Each
 * Compacta resets the stream and compresses the whole input in a single call into the reused
 * `saida_`.
 */
#include "reports/compactador.h"

#include <zlib.h>

namespace quv {

struct Compactador::Estado {
  z_stream fluxo{};
  bool pronto = false;
};

Compactador::Compactador() : estado_(std::make_unique<Estado>()) {
  estado_->pronto = deflateInit(&estado_->fluxo, kNivel) == Z_OK;
}

Compactador::~Compactador() {
  if (estado_->pronto) deflateEnd(&estado_->fluxo);
}

const std::string& Compactador::Compacta(const std::string& dados) {
  saida_.clear();
  z_stream& fluxo = estado_->fluxo;
  if (!estado_->pronto || deflateReset(&fluxo) != Z_OK) return saida_;
  // deflateBound gives room for the worst case, so one Z_FINISH call can write everything.
  saida_.resize(deflateBound(&fluxo, dados.size()));
  fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
  fluxo.avail_in = static_cast<uInt>(dados.size());
  fluxo.next_out = reinterpret_cast<Bytef*>(saida_.data());
  fluxo.avail_out = static_cast<uInt>(saida_.size());
  const bool terminou = deflate(&fluxo, Z_FINISH) == Z_STREAM_END;
  // Any outcome other than Z_STREAM_END leaves the output empty.
  saida_.resize(terminou ? fluxo.total_out : 0);
  return saida_;
}

}  // namespace quv
