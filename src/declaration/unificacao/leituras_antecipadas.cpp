/*
 * Reads the unification files ahead on a second thread. Trabalha claims paths in order within
 * kAdiante of the last one handed over, and Entrega hands the slots out in that same order. mutex_
 * guards the counters, the slots and parar_, and mudou_ wakes the other thread whenever one of
 * them changes. vagas_ and caminhos_ are set once, so references to them stay valid while
 * LeProxima reads without the lock.
 */
#include "declaration/unificacao/leituras_antecipadas.h"

#include <utility>

#include "base/em_paralelo.h"

namespace quv {

namespace {

// Files read ahead of the one handed over at most: enough to keep both
// threads busy, few enough that a file refused early wastes little.
constexpr std::size_t kAdiante = 4;

}  // namespace

LeiturasAntecipadas::LeiturasAntecipadas(std::vector<std::string> caminhos) {
  // caminhos_ stays empty here, so every Entrega takes the direct path, because entregues_ already
  // equals its size of zero.
  if (caminhos.empty() || !TemSegundoProcessador()) return;
  caminhos_ = std::move(caminhos);
  vagas_.resize(caminhos_.size());
  linha_ = std::thread([this] { Trabalha(); });
}

LeiturasAntecipadas::~LeiturasAntecipadas() {
  Para();
  if (linha_.joinable()) linha_.join();
}

void LeiturasAntecipadas::Para() {
  const std::lock_guard trava(mutex_);
  parar_ = true;
  mudou_.notify_all();
}

bool LeiturasAntecipadas::PodeReclamar() const {
  return !parar_ && reclamadas_ < caminhos_.size() &&
         reclamadas_ < entregues_ + kAdiante;
}

void LeiturasAntecipadas::Trabalha() {
  std::unique_lock trava(mutex_);
  while (true) {
    mudou_.wait(trava, [this] {
      return parar_ || reclamadas_ == caminhos_.size() || PodeReclamar();
    });
    // This is reached only when stopped or when every path is claimed, and the thread then ends.
    if (!PodeReclamar()) return;
    LeProxima(trava);
  }
}

void LeiturasAntecipadas::LeProxima(std::unique_lock<std::mutex>& trava) {
  Vaga& vaga = vagas_[reclamadas_];
  const std::string& caminho = caminhos_[reclamadas_++];
  vaga.estado = Estado::Lendo;
  trava.unlock();
  ArquivoLido arquivo;
  std::exception_ptr falha;
  try {
    arquivo = LeArquivoLido(caminho);
  } catch (...) {
    falha = std::current_exception();
  }
  trava.lock();
  vaga.arquivo = std::move(arquivo);
  vaga.falha = falha;
  vaga.estado = Estado::Lido;
  mudou_.notify_all();
}

ArquivoLido LeiturasAntecipadas::Entrega(const std::string& caminho) {
  std::unique_lock trava(mutex_);
  if (parar_ || entregues_ == caminhos_.size() ||
      caminhos_[entregues_] != caminho) {
    parar_ = true;
    mudou_.notify_all();
    trava.unlock();
    return LeArquivoLido(caminho);
  }
  Vaga& vaga = vagas_[entregues_++];
  mudou_.notify_all();
  // Rather than wait for the file being read, read the next one.
  while (vaga.estado != Estado::Lido) {
    if (PodeReclamar())
      LeProxima(trava);
    else
      mudou_.wait(trava);
  }
  if (vaga.falha) std::rethrow_exception(vaga.falha);
  return std::move(vaga.arquivo);
}

}  // namespace quv
