/*
 * Measures laying out and writing a thousand-page DOVRA extract as a PDF. MilEstabelecimentos
 * builds the page data once, outside the timed loop. Each iteration passes the pages through
 * TExtratoDovra to GravaPDF and overwrites one temporary file, which is removed after the loop.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "extrato/extrato_paginas.h"
#include "reports/grava_pdf.h"

namespace {

namespace fs = std::filesystem;

// A thousand DOVRA extract pages, one per establishment.
std::vector<quv::LinhaDovraExtrato> MilEstabelecimentos() {
  std::vector<quv::LinhaDovraExtrato> linhas(1000);
  long n = 0;
  for (quv::LinhaDovraExtrato& linha : linhas) {
    quv::CabecalhoExtrato& c = linha.cabecalho;
    // n is incremented inside the establishment name, so the names run from 1 to 1000, and the
    // counts below use the incremented value.
    c = {"1",
         "11222333000181",
         "CONTABILIDADE EXEMPLO LTDA",
         "032009",
         "1",
         "10000000000145",
         "COMERCIO EXEMPLO " + std::to_string(++n),
         "CENTRO",
         "BRASILIA",
         "70000000",
         "DF",
         "4711302 - Comercio varejista de mercadorias em geral",
         "DECLARACAO PROCESSADA SEM PENDENCIAS",
         "15/04/2009"};
    // Every listed column gets the same count, n % 50. For example, the 50th establishment gets 0
    // in each column and the 51st gets 1.
    for (const char* coluna :
         {"PRIMDIA", "PRIMEMPREG", "REEMP", "CONTPRAZODETERM", "REINT",
          "TRANSENTRADA", "TOTADM", "DISPSJCAUSA", "DISPCJCAUSA", "APEDIDO",
          "FIMCONTTRABPRAZODETERM", "TERCONTTRAB", "APOSENTADO", "MORTE",
          "TRANSSAIDA", "TOTDESL", "ULTDIA"})
      linha.contagens[coluna] = n % 50;
  }
  return linhas;
}

// The pages laid out and written as quvcli extrato --pdf writes them.
void BM_MilPaginasDoExtratoDovraPdf(benchmark::State& estado) {
  const std::vector<quv::LinhaDovraExtrato> linhas = MilEstabelecimentos();
  // The process id in the name keeps two runs at the same time from writing the same file.
  const std::string pdf = (fs::temp_directory_path() /
                           ("quvextrato-" + std::to_string(getpid()) + ".pdf"))
                              .string();
  for (auto _ : estado) {
    if (!quv::GravaPDF(quv::TExtratoDovra(linhas), pdf)) {
      estado.SkipWithError("PDF não gravado");
      return;
    }
  }
  fs::remove(pdf);
}
BENCHMARK(BM_MilPaginasDoExtratoDovraPdf)->Unit(benchmark::kMillisecond);

}  // namespace
