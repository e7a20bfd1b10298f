#include "data/banco_teste.h"

#include <unistd.h>

#include <atomic>

namespace quv::teste {

BaseTemporaria::BaseTemporaria() {
  static std::atomic<int> contador{0};
  pasta_ = std::filesystem::temp_directory_path() /
           ("quvteste-" + std::to_string(getpid()) + "-" +
            std::to_string(contador++));
  std::filesystem::remove_all(pasta_);
  dados_ = std::make_unique<TDataMod>(pasta_.string());
}

BaseTemporaria::~BaseTemporaria() {
  dados_.reset();
  std::filesystem::remove_all(pasta_);
}

}  // namespace quv::teste
