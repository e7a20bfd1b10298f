#pragma once

#include <cstddef>
#include <exception>
#include <thread>

// Independent work split between two processors.

namespace quv {

// Whether the machine has a second processor to work beside this thread.
inline bool TemSegundoProcessador() {
  return std::thread::hardware_concurrency() > 1;
}

// Runs `primeira` on the caller's thread while `segunda` runs on a thread of
// its own, and waits for both. Rethrows what either threw, the first's
// first.
template <typename Primeira, typename Segunda>
void AoMesmoTempo(Primeira&& primeira, Segunda&& segunda) {
  std::exception_ptr falha;
  std::thread linha([&] {
    try {
      segunda();
    } catch (...) {
      falha = std::current_exception();
    }
  });
  try {
    primeira();
  } catch (...) {
    linha.join();
    throw;
  }
  linha.join();
  if (falha) std::rethrow_exception(falha);
}

// Runs `trabalho(inicio, fim)` over the items [0, total): in two halves at
// once when the machine has a second processor and each half holds at least
// `minimo` items, otherwise all of it on the caller's thread.
template <typename Trabalho>
void EmDuasMetades(std::size_t total, std::size_t minimo, Trabalho&& trabalho) {
  const std::size_t metade = total / 2;
  if (metade < minimo || !TemSegundoProcessador()) {
    trabalho(std::size_t{0}, total);
    return;
  }
  AoMesmoTempo([&] { trabalho(std::size_t{0}, metade); },
               [&] { trabalho(metade, total); });
}

}  // namespace quv
