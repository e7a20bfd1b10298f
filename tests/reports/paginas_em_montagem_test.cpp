/*
 * Tests the page producers and what consumes them. Coleta gathers every page a producer delivers,
 * and TemPaginas only asks whether there is a first one. MontagemEmSegundoPlano runs a producer
 * while the caller uses PaginasEmMontagem to wait for a page by number or for the end, and to read
 * any error. Destroying it stops a producer that is still running.
 */
#include "reports/paginas_em_montagem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "reports/documento_teste.h"
#include "reports/fluxo_paginas.h"

namespace quv {
namespace {

Pagina PaginaDeTexto(const std::string& texto) {
  Pagina pagina;
  Item item;
  item.texto = texto;
  pagina.itens.push_back(item);
  return pagina;
}

// A producer of `paginas` pages "P1", "P2"…; `entregues` counts the pages
// the destination took.
RelatorioAMontar Paginas(int paginas, int* entregues = nullptr) {
  // The lambda captures the count and the pointer by value, so the producer can run after this
  // helper has returned.
  return {"Lista", [paginas, entregues](DestinoPaginas& destino) {
            for (int n = 1; n <= paginas; ++n) {
              destino.Recebe(PaginaDeTexto("P" + std::to_string(n)));
              // A page is counted only after Recebe returns, so a destination that stops the
              // producer inside Recebe leaves that page uncounted.
              if (entregues != nullptr) ++*entregues;
            }
          }};
}

TEST(FluxoPaginas, ColetaETemPaginas) {
  const Relatorio relatorio = Coleta(Paginas(3));
  EXPECT_EQ(relatorio.titulo, "Lista");
  ASSERT_EQ(relatorio.paginas.size(), 3u);
  EXPECT_EQ(TextosDaPagina(relatorio.paginas[2]),
            std::vector<std::string>{"P3"});

  int entregues = 0;
  // TemPaginas needs only one page; the count stays 0 because the first Recebe never returned to
  // the producer.
  EXPECT_TRUE(TemPaginas(Paginas(1000, &entregues)));
  EXPECT_EQ(entregues, 0);  // stopped at its first page
  EXPECT_FALSE(TemPaginas(Paginas(0)));
}

TEST(PaginasEmMontagem, ReuneAsPaginasEmSegundoPlano) {
  MontagemEmSegundoPlano montagem(Paginas(3));
  PaginasEmMontagem& paginas = montagem.Paginas();
  const Pagina* primeira = paginas.Espera(1);
  ASSERT_NE(primeira, nullptr);
  EXPECT_EQ(TextosDaPagina(*primeira), std::vector<std::string>{"P1"});
  EXPECT_EQ(paginas.EsperaConclusao(), 3);
  // Pages are numbered from 1. Past the final count of 3, Espera returns null instead of waiting,
  // and page 0 is never ready.
  EXPECT_EQ(paginas.Espera(4), nullptr);
  EXPECT_EQ(paginas.Pronta(0), nullptr);
  EXPECT_EQ(primeira, paginas.Pronta(1));  // pages never move
  EXPECT_TRUE(paginas.Erro().empty());
}

// Destroying the layout stops a producer that would never end: it unwinds
// from the destination's Recebe.
TEST(PaginasEmMontagem, DestruirInterrompeOProdutor) {
  bool desfeito = false;
  struct AoSair {
    bool& marca;
    ~AoSair() { marca = true; }
  };
  {
    MontagemEmSegundoPlano montagem(
        {"Sem fim", [&desfeito](DestinoPaginas& destino) {
           // Its destructor runs only if the producer's frame unwinds, which is how the test
           // observes the stop.
           AoSair aoSair{desfeito};
           for (;;) destino.Recebe(PaginaDeTexto("P"));
         }});
    // Waiting for page 2 makes sure the producer is running before the layout is destroyed at the
    // end of this block.
    ASSERT_NE(montagem.Paginas().Espera(2), nullptr);
  }
  EXPECT_TRUE(desfeito);
}

TEST(PaginasEmMontagem, FalhaDoProdutorConcluiComOMotivo) {
  MontagemEmSegundoPlano montagem({"Falha", [](DestinoPaginas& destino) {
                                     destino.Recebe(PaginaDeTexto("P1"));
                                     throw std::runtime_error("sem memoria");
                                   }});
  // The page delivered before the throw still counts, and the exception's text becomes Erro.
  EXPECT_EQ(montagem.Paginas().EsperaConclusao(), 1);
  EXPECT_EQ(montagem.Paginas().Erro(), "sem memoria");
}

}  // namespace
}  // namespace quv
