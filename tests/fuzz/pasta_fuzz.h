#pragma once

#include <filesystem>
#include <string>

// The scratch folder of one fuzzing process. It lies in the folder named by
// QUV_FUZZ_PASTA (tools/fuzz.sh names one it removes however the run ends),
// else in /dev/shm when the system has it, else in the temporary folder, and
// is named after the process. A crash ends the process without running
// destructors, so making a folder first removes those that processes no
// longer running left behind.
class PastaFuzz {
 public:
  PastaFuzz();
  ~PastaFuzz();
  PastaFuzz(const PastaFuzz&) = delete;
  PastaFuzz& operator=(const PastaFuzz&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
};
