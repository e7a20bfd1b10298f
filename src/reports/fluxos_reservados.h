#pragma once

#include <cstddef>
#include <deque>

namespace PoDoFo {
class PdfObject;
class PdfVecObjects;
}  // namespace PoDoFo

// Objects for the content streams of pages, numbered in runs.
//
// A streamed PoDoFo document writes a stream at once and the rest of the
// document at its end. Its cross-reference table keeps blocks of
// consecutive object numbers and walks and re-sorts all of them whenever
// an object starts a new block: with each page's content numbered between
// the page's other objects, every page started one, and the time of a
// report grew with the square of its pages. Contents taken from a run of
// consecutive numbers fill one block per run.

namespace quv {

class FluxosReservados {
 public:
  // Objects of a run, reserved together.
  static constexpr std::size_t kLote = 256;

  // Reserves in `objetos`, which must outlive this.
  explicit FluxosReservados(PoDoFo::PdfVecObjects& objetos)
      : objetos_(objetos) {}

  // An empty dictionary for the next content stream, numbered after the
  // previous one while the run lasts.
  PoDoFo::PdfObject& Proximo();

  // Removes from the document the objects reserved and never used, so the
  // file does not carry them. Call before the document is closed.
  void Libera();

 private:
  PoDoFo::PdfVecObjects& objetos_;
  std::deque<PoDoFo::PdfObject*> reservados_;
};

}  // namespace quv
