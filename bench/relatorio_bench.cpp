/*
 * Times TRelErro laying out ten thousand error rows under one header. The rows are built once
 * before the loop, so only the layout is measured.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reports/relatorio_erro.h"

namespace {

// Ten thousand errors with the longest texts the analyser records.
std::vector<quv::LinhaErro> DezMilErros() {
  std::vector<quv::LinhaErro> erros;
  char numero[8];
  for (int i = 1; i <= 10000; ++i) {
    // Zero-padded to five digits, 00001 to 10000, which fits the 8-byte buffer with its
    // terminator.
    std::snprintf(numero, sizeof numero, "%05d", i);
    erros.push_back({"C", numero, numero,
                     "CNPJ: 11.222.333/0001-81  PIS/PASEP: 123.45678.91-9",
                     "JOAO DA SILVA DOS SANTOS PEREIRA DE ALBUQUERQUE NETO",
                     "125 - NOME DO EMPREGADO INVALIDO: CONTEM CARACTERES NAO "
                     "PERMITIDOS OU BRANCOS"});
  }
  return erros;
}

void BM_TRelErroDezMilLinhas(benchmark::State& estado) {
  const std::vector<quv::LinhaErro> erros = DezMilErros();
  quv::CabecalhoErros cabecalho;
  cabecalho.titulo = "ERRO(S) ENCONTRADO(S) NO ARQUIVO DOVRA";
  cabecalho.razaoSocial = "EMPRESA MODELO LTDA";
  const quv::Emissao emissao{"05/04/2011", "406"};
  for (auto _ : estado) {
    quv::Relatorio relatorio = quv::TRelErro(cabecalho, erros, emissao);
    // Passing the pages' data pointer to DoNotOptimize keeps the report from being discarded
    // unused.
    benchmark::DoNotOptimize(relatorio.paginas.data());
  }
}
BENCHMARK(BM_TRelErroDezMilLinhas)->Unit(benchmark::kMillisecond);

}  // namespace
