#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/QuvDataModule.h"

namespace quv::teste {

// A new database of the current catalogue with its reference data, built
// once and kept in the build folder; copy it, never open it.
const std::filesystem::path& BaseModelo();

// A data module on a fresh folder of its own, removed at the end.
class BaseTemporaria {
 public:
  BaseTemporaria();
  ~BaseTemporaria();

  TDataMod& dados() { return *dados_; }
  Banco& banco() { return dados_->banco(); }
  const std::filesystem::path& pasta() const { return pasta_; }

 private:
  std::filesystem::path pasta_;
  std::unique_ptr<TDataMod> dados_;
};

}  // namespace quv::teste
