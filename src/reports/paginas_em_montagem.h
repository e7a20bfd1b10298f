#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "reports/documento.h"
#include "reports/fluxo_paginas.h"

// A report laid out on a thread of its own while its first pages are
// already shown: the pages kept as they arrive, for any thread to read, and
// the thread that lays them out.

namespace quv {

// The pages of a report as its layout delivers them. One thread lays out
// (Recebe, Conclui); any other reads and waits. Pages never move once
// kept, so a page read stays valid while the store lives.
class PaginasEmMontagem : public DestinoPaginas {
 public:
  // Keeps the page; throws MontagemInterrompida once Cancela was called.
  void Recebe(Pagina pagina) override;

  // The layout ended, whole or stopped; `erro` says why it failed, if it
  // did.
  void Conclui(std::string erro = {});

  // Makes the layout stop at its next page.
  void Cancela();

  int Quantas() const;
  bool Concluida() const;
  std::string Erro() const;

  // Waits until page `numero` (from 1) is laid out or the layout ends;
  // answers the page, or nullptr when the report has no such page.
  const Pagina* Espera(int numero) const;

  // The page (from 1) if it is laid out already, else nullptr.
  const Pagina* Pronta(int numero) const;

  // Waits until the layout ends; answers the number of pages.
  int EsperaConclusao() const;

 private:
  mutable std::mutex trava_;
  mutable std::condition_variable mudou_;
  std::deque<Pagina> paginas_;
  bool concluida_ = false;
  bool cancelada_ = false;
  std::string erro_;
};

// Lays a report out into its store on a thread started at construction.
// Destroying it stops the layout and waits for the thread.
class MontagemEmSegundoPlano {
 public:
  explicit MontagemEmSegundoPlano(RelatorioAMontar relatorio);
  ~MontagemEmSegundoPlano();
  MontagemEmSegundoPlano(const MontagemEmSegundoPlano&) = delete;
  MontagemEmSegundoPlano& operator=(const MontagemEmSegundoPlano&) = delete;

  PaginasEmMontagem& Paginas() { return paginas_; }
  const RelatorioAMontar& Relatorio() const { return relatorio_; }

 private:
  const RelatorioAMontar relatorio_;
  PaginasEmMontagem paginas_;
  std::thread linha_;
};

}  // namespace quv
