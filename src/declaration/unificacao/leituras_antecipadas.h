#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "declaration/unificacao/unificacao_leitura.h"

// The files of a unification read ahead when their paths are known before
// they are chosen (quvcli names them all): a thread of their own reads a few
// files ahead of the one being joined, and the joining thread reads one too
// rather than wait. A file's reading needs nothing of the files before it,
// so they may be read in any order; they are handed over in order.

namespace quv {

class LeiturasAntecipadas {
 public:
  // Reads `caminhos` ahead, in this order, when the machine has a second
  // processor; with none, or no paths, every file is read when asked for.
  explicit LeiturasAntecipadas(std::vector<std::string> caminhos);
  // Stops the reading ahead; files read and not handed over are dropped.
  ~LeiturasAntecipadas();
  LeiturasAntecipadas(const LeiturasAntecipadas&) = delete;
  LeiturasAntecipadas& operator=(const LeiturasAntecipadas&) = delete;

  // The file of `caminho`, read: the one read ahead when it is the next
  // path known, else read now (and nothing more is read ahead). Rethrows
  // what its reading threw.
  ArquivoLido Entrega(const std::string& caminho);

 private:
  enum class Estado { Livre, Lendo, Lido };
  struct Vaga {
    Estado estado = Estado::Livre;
    ArquivoLido arquivo;
    std::exception_ptr falha;
  };

  void Trabalha();
  // Whether the next file may be claimed: within the window ahead of the
  // one handed over.
  bool PodeReclamar() const;
  // Reads the next file into its slot, without the lock while reading.
  void LeProxima(std::unique_lock<std::mutex>& trava);
  void Para();

  std::vector<std::string> caminhos_;
  std::vector<Vaga> vagas_;
  std::size_t reclamadas_ = 0;  // files claimed to be read, in order
  std::size_t entregues_ = 0;   // files handed over, in order
  bool parar_ = false;
  std::mutex mutex_;
  std::condition_variable mudou_;
  std::thread linha_;
};

}  // namespace quv
