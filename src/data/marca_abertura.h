#pragma once

#include <filesystem>
#include <string>

// The mark of a data folder in use: a file the lock holder writes when it
// opens the folder and removes when it closes it cleanly. Finding it at the
// next opening tells that the last run ended without closing, so the
// database is checked before use.

namespace quv {

// Name of the mark inside the data folder.
inline constexpr const char* kArquivoMarcaAbertura = "quv.aberta";

class MarcaAbertura {
 public:
  // Notes whether the mark was there and writes it. A folder where it
  // cannot be written is opened all the same: the mark only spares checks.
  explicit MarcaAbertura(const std::string& pasta);
  MarcaAbertura(const MarcaAbertura&) = delete;
  MarcaAbertura& operator=(const MarcaAbertura&) = delete;

  // Whether the run before this one left the mark behind.
  bool FechamentoIncompleto() const { return encontrada_; }

  // Removes the mark: the folder was closed cleanly.
  void Remove();

 private:
  std::filesystem::path arquivo_;
  bool encontrada_ = false;
};

}  // namespace quv
