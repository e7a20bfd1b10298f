#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "declaration/analise/julgamento_movimento.h"
#include "declaration/layout/linhas_arquivo.h"

// The movements of a file judged ahead of their recording, a block of lines
// at a time. With a second thread, each block is judged whole by whichever
// thread claims it first: the thread runs ahead, and the analysis judges
// the next free block itself rather than wait. A judged line is a copy, so
// the file's lines are written by the analysis alone, each when it reaches
// it.

namespace quv {

class JulgamentosAntecipados {
 public:
  // Judges the lines from `inicio` on; a line starting with C (unless the
  // file is an ACERTO file) or X, in either case, is a movement.
  // `linhas` and the references must outlive this object, and no
  // line from `inicio` on may change but through the analysis' own turn.
  // With `segundaLinha`, a thread judges ahead.
  JulgamentosAntecipados(const LinhasArquivo& linhas, std::size_t inicio,
                         bool arquivoAcerto, BaseJulgamento base,
                         bool segundaLinha);
  // Stops the thread, if any, and waits for it.
  ~JulgamentosAntecipados();
  JulgamentosAntecipados(const JulgamentosAntecipados&) = delete;
  JulgamentosAntecipados& operator=(const JulgamentosAntecipados&) = delete;

  // Whether a second thread would help: more than one processor and a file
  // large enough that its analysis is felt (a smaller one ends within a few
  // hundredths of a second on one thread, and its thread would cost more
  // work than it saves time).
  static bool Compensa(std::size_t linhas);

  // Line `i`'s judgement, when it is a movement; lines are asked for in
  // increasing order, and an answer holds until a line of another block is
  // asked for. Rethrows what judging its block threw.
  std::optional<MovimentoJulgado> Julgado(std::size_t i);

  // The record type of line `i`, not yet reached by the analysis: kept
  // when its block was judged, when that is the block being read.
  char TipoDaLinha(std::size_t i) const;

  // Line `i`'s judgement when it is a movement of the block being read, for
  // a look ahead that does not wait; null otherwise.
  const JulgamentoMovimento* Adiante(std::size_t i) const;

 private:
  static constexpr std::size_t kLinhasPorBloco = 64;
  static constexpr std::size_t kBlocos = 16;
  static constexpr std::size_t kLinhasComSegundaLinha = 16384;  // 4 MB
  static constexpr std::size_t kNenhum = SIZE_MAX;

  // Each block, and each counter the two threads write, on cache lines of
  // its own.
  struct alignas(64) Bloco {
    std::atomic<std::size_t> pronto{0};  // the number + 1 of the block held
    std::vector<char> texto;             // kLinhasPorBloco lines
    std::array<char, kLinhasPorBloco> tipo{};
    std::array<bool, kLinhasPorBloco> movimento{};
    std::array<bool, kLinhasPorBloco> alterada{};
    std::array<std::uint16_t, kLinhasPorBloco> crc{};
    std::array<JulgamentoMovimento, kLinhasPorBloco> julgamentos;
    std::exception_ptr falha;
  };

  bool EhMovimento(char tipo) const;
  // Claims the next block when it is below `limite`; false when none is.
  bool JulgaProximo(std::size_t limite);
  void Julga(std::size_t numero);
  void Espera(Bloco& bloco, std::size_t numero);
  void Trabalha();

  const LinhasArquivo& linhas_;
  const bool arquivoAcerto_;
  const BaseJulgamento base_;
  const std::size_t inicio_;
  const std::size_t totalBlocos_;
  std::unique_ptr<std::array<Bloco, kBlocos>> blocos_;
  alignas(64) std::atomic<std::size_t> proximo_;   // the next block to claim
  alignas(64) std::atomic<std::size_t> liberado_;  // blocks below it are read
  alignas(64) std::atomic<bool> parar_{false};
  std::size_t atual_;  // the block the analysis reads, judged; or kNenhum
  std::thread linha_;
};

}  // namespace quv
