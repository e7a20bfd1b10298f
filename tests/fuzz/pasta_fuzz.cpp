/*
 * Gives each fuzz process its own scratch folder, named with the prefix and the process id, under
 * QUV_FUZZ_PASTA, /dev/shm or the system temporary folder. Before making its folder, it removes
 * prefixed folders whose process no longer exists. The destructor removes the folder again.
 */
#include "pasta_fuzz.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

constexpr char kPrefixo[] = "quvfuzz-";

fs::path PastaBase() {
  // A set, non-empty variable takes precedence; otherwise /dev/shm when it is a directory.
  if (const char* pasta = std::getenv("QUV_FUZZ_PASTA"); pasta && *pasta)
    return pasta;
  std::error_code erro;
  return fs::is_directory("/dev/shm", erro) ? fs::path("/dev/shm")
                                            : fs::temp_directory_path();
}

// The process a folder of ours was named after, or 0 for another name.
pid_t ProcessoDaPasta(const std::string& nome) {
  if (!nome.starts_with(kPrefixo)) return 0;
  // `sizeof kPrefixo - 1` skips the prefix without its terminating null: "quvfuzz-1234" gives
  // "1234".
  const std::string numero = nome.substr(sizeof kPrefixo - 1);
  if (numero.empty() ||
      numero.find_first_not_of("0123456789") != std::string::npos)
    return 0;
  return static_cast<pid_t>(std::stol(numero));
}

void RemoveAbandonadas(const fs::path& base) {
  std::error_code erro;
  for (const auto& entrada : fs::directory_iterator(base, erro)) {
    pid_t processo = ProcessoDaPasta(entrada.path().filename().string());
    // Signal 0 only tests the process. A folder is removed only when the error is ESRCH (no such
    // process); a process that exists but cannot be signalled keeps its folder.
    if (processo > 0 && kill(processo, 0) != 0 && errno == ESRCH)
      fs::remove_all(entrada.path(), erro);
  }
}

}  // namespace

PastaFuzz::PastaFuzz() {
  const fs::path base = PastaBase();
  RemoveAbandonadas(base);
  caminho_ = base / (kPrefixo + std::to_string(getpid()));
  // Clears anything left by an earlier process that had the same id.
  fs::remove_all(caminho_);
  fs::create_directories(caminho_);
}

PastaFuzz::~PastaFuzz() {
  std::error_code erro;
  // The error_code form keeps the destructor from throwing.
  fs::remove_all(caminho_, erro);
}
