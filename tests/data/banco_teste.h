#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/QuvDataModule.h"

namespace quv::teste {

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
