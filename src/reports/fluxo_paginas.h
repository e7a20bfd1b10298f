#pragma once

#include <functional>
#include <string>

#include "reports/documento.h"

// Reports laid out page by page into a destination: the destination that
// keeps every page, a report waiting to be laid out, and how a destination
// stops a layout it no longer wants.

namespace quv {

// Keeps every page it receives, in order: the whole report for the small
// reports, the tests and the callers that need all pages at once.
class ColetaPaginas : public DestinoPaginas {
 public:
  void Recebe(Pagina pagina) override;

  // The pages received so far, titled `titulo`; the collector is left
  // empty.
  Relatorio Entrega(std::string titulo);

 private:
  Relatorio relatorio_;
};

// Thrown by a destination's Recebe to stop the layout that feeds it: the
// report's producer unwinds and whoever ran it catches this.
struct MontagemInterrompida {};

// A report not laid out yet: its title and the producer that lays its
// pages out into a destination. The producer owns or outlives the data it
// reads, needs no database and may run more than once and on any thread.
struct RelatorioAMontar {
  std::string titulo;
  std::function<void(DestinoPaginas&)> monta;
};

// Runs the producer into the destination; answers false when the
// destination stopped it with MontagemInterrompida.
bool Monta(const RelatorioAMontar& relatorio, DestinoPaginas& destino);

// The whole report the producer lays out.
Relatorio Coleta(const RelatorioAMontar& relatorio);

// Whether the producer lays out at least one page; stops it once the first
// page is complete.
bool TemPaginas(const RelatorioAMontar& relatorio);

// A report already laid out as a producer that keeps it and hands its
// pages over (copies).
RelatorioAMontar Guarda(Relatorio relatorio);

// A report already laid out as a producer that hands its pages over again
// (copies); the report must outlive the producer.
RelatorioAMontar Reproduz(const Relatorio& relatorio);

}  // namespace quv
