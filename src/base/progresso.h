#pragma once

#include <string>

// Progress of a long copy or import, shown by the backup window as a label
// and a bar; quvcli and the tests may ignore it.

namespace quv {

class Progresso {
 public:
  virtual ~Progresso() = default;

  // The label above the bar.
  virtual void Rotulo(const std::string& texto) = 0;

  // The bar from 0 to `maximo`, at `posicao`.
  virtual void Barra(long posicao, long maximo) = 0;
};

// A progress that shows nothing.
class ProgressoMudo : public Progresso {
 public:
  void Rotulo(const std::string&) override {}
  void Barra(long, long) override {}
};

}  // namespace quv
