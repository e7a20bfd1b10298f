/*
 * Runs report producers into destinations: Monta catches the MontagemInterrompida that
 * PrimeiraPagina throws on its first page, which is how TemPaginas stops early; Coleta gathers all
 * pages, and Guarda and Reproduz replay a finished report.
 */
#include "reports/fluxo_paginas.h"

#include <memory>
#include <utility>

namespace quv {

namespace {

// Stops the layout at its first complete page.
class PrimeiraPagina : public DestinoPaginas {
 public:
  void Recebe(Pagina) override { throw MontagemInterrompida{}; }
};

}  // namespace

void ColetaPaginas::Recebe(Pagina pagina) {
  relatorio_.paginas.push_back(std::move(pagina));
}

Relatorio ColetaPaginas::Entrega(std::string titulo) {
  // std::exchange leaves the collector empty, so it can gather again.
  Relatorio relatorio = std::exchange(relatorio_, {});
  relatorio.titulo = std::move(titulo);
  return relatorio;
}

bool Monta(const RelatorioAMontar& relatorio, DestinoPaginas& destino) {
  try {
    relatorio.monta(destino);
  } catch (const MontagemInterrompida&) {
    return false;
  }
  return true;
}

Relatorio Coleta(const RelatorioAMontar& relatorio) {
  ColetaPaginas coleta;
  relatorio.monta(coleta);
  return coleta.Entrega(relatorio.titulo);
}

bool TemPaginas(const RelatorioAMontar& relatorio) {
  PrimeiraPagina primeira;
  // A stopped layout means a page arrived; a producer that finishes without one answers false.
  return !Monta(relatorio, primeira);
}

RelatorioAMontar Guarda(Relatorio relatorio) {
  auto guardado = std::make_shared<const Relatorio>(std::move(relatorio));
  // The title is read from the shared copy because the argument was moved from; capturing the
  // shared_ptr lets every copy of the function replay the same report.
  return {guardado->titulo, [guardado](DestinoPaginas& destino) {
            for (const Pagina& pagina : guardado->paginas)
              destino.Recebe(pagina);
          }};
}

RelatorioAMontar Reproduz(const Relatorio& relatorio) {
  return {relatorio.titulo, [&relatorio](DestinoPaginas& destino) {
            for (const Pagina& pagina : relatorio.paginas)
              destino.Recebe(pagina);
          }};
}

}  // namespace quv
