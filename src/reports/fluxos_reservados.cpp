/*
 * Hands out stream objects from a deque refilled kLote at a time, so each run is created back to
 * back; Libera deletes the unused rest.
 */
#include "reports/fluxos_reservados.h"

#include <podofo/podofo.h>

namespace quv {

PoDoFo::PdfObject& FluxosReservados::Proximo() {
  if (reservados_.empty()) {
    for (std::size_t i = 0; i < kLote; ++i) {
      reservados_.push_back(objetos_.CreateObject());
    }
  }
  PoDoFo::PdfObject& objeto = *reservados_.front();
  reservados_.pop_front();
  return objeto;
}

void FluxosReservados::Libera() {
  for (PoDoFo::PdfObject* objeto : reservados_) {
    delete objetos_.RemoveObject(objeto->Reference());
  }
  reservados_.clear();
}

}  // namespace quv
