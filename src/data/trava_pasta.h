#pragma once

#include <chrono>
#include <string>

// One program at a time on a data folder: the desktop program holds the
// folder's lock for its whole run, and each quvcli command that opens the
// database holds it while it runs. The lock is the operating system's lock
// on the file "quv.lock" in the folder, so it ends with its holder's
// process, however that process ends: a killed program never leaves a lock
// behind.

namespace quv {

// Name of the lock file inside the data folder.
inline constexpr const char* kArquivoTrava = "quv.lock";

// Who takes the lock, and so what a refused caller is told.
enum class UsoPasta {
  Programa,  // the desktop program
  Comando,   // a quvcli command
};

enum class SituacaoTrava {
  Obtida,             // this process holds the folder
  EmUsoPeloPrograma,  // the desktop program is open on the folder
  EmUsoPorComando,    // a quvcli command is running on the folder
  SomenteLeitura,     // the folder does not let the program write
  Inacessivel,        // the folder cannot be created or opened
};

class TravaPasta {
 public:
  // Creates the folder when missing and takes its lock for `uso`. While a
  // command holds it, the call waits up to `espera` for it to end; the
  // desktop program's lock is never waited for.
  TravaPasta(const std::string& pasta, UsoPasta uso,
             std::chrono::milliseconds espera = std::chrono::milliseconds{0});
  ~TravaPasta();
  TravaPasta(const TravaPasta&) = delete;
  TravaPasta& operator=(const TravaPasta&) = delete;

  SituacaoTrava situacao() const { return situacao_; }
  bool Obtida() const { return situacao_ == SituacaoTrava::Obtida; }

 private:
  int arquivo_ = -1;  // open while the lock is held
  SituacaoTrava situacao_;
};

}  // namespace quv
