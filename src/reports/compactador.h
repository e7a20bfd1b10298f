#pragma once

#include <memory>
#include <string>

// Deflates page contents one after the other, reusing its state and its
// output buffer, at the level kNivel.

namespace quv {

class Compactador {
 public:
  // A fast level: a report page is many short, similar lines, which the
  // first levels already shrink to about a fifth.
  static constexpr int kNivel = 1;

  Compactador();
  ~Compactador();
  Compactador(const Compactador&) = delete;
  Compactador& operator=(const Compactador&) = delete;

  // The zlib stream of `dados`, valid until the next call. Empty when
  // zlib fails.
  const std::string& Compacta(const std::string& dados);

 private:
  struct Estado;
  std::unique_ptr<Estado> estado_;
  std::string saida_;
};

}  // namespace quv
