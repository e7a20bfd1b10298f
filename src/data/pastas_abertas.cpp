/*
 * Keeps a process-wide list of open folders guarded by one mutex. Each PastaAberta adds its
 * absolute path when built and removes one equal entry when destroyed, so two objects for the same
 * folder keep it listed until both are gone.
 */
#include "data/pastas_abertas.h"

#include <algorithm>
#include <mutex>

namespace quv {

namespace {

std::mutex& Trava() {
  static std::mutex trava;
  return trava;
}

std::vector<std::filesystem::path>& Pastas() {
  static std::vector<std::filesystem::path> pastas;
  return pastas;
}

}  // namespace

PastaAberta::PastaAberta(const std::filesystem::path& pasta)
    : pasta_(std::filesystem::absolute(pasta)) {
  std::lock_guard<std::mutex> guarda(Trava());
  Pastas().push_back(pasta_);
}

PastaAberta::~PastaAberta() {
  std::lock_guard<std::mutex> guarda(Trava());
  auto& pastas = Pastas();
  auto it = std::find(pastas.begin(), pastas.end(), pasta_);
  if (it != pastas.end()) pastas.erase(it);
}

std::vector<std::filesystem::path> PastasAbertas() {
  std::lock_guard<std::mutex> guarda(Trava());
  return Pastas();
}

}  // namespace quv
