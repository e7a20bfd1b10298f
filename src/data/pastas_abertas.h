#pragma once

#include <filesystem>
#include <vector>

// The data folders this process has open, so that no file the program
// writes to a path a user names can replace what one of them keeps.

namespace quv {

// Records a data folder as open for as long as it lives.
class PastaAberta {
 public:
  explicit PastaAberta(const std::filesystem::path& pasta);
  ~PastaAberta();
  PastaAberta(const PastaAberta&) = delete;
  PastaAberta& operator=(const PastaAberta&) = delete;

 private:
  std::filesystem::path pasta_;
};

// The data folders open now, in the order they were opened.
std::vector<std::filesystem::path> PastasAbertas();

}  // namespace quv
