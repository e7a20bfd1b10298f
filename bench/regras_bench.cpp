/*
 * Micro-benchmarks of four rule checks on fixed inputs; each result goes through DoNotOptimize so
 * the call is kept.
 */
#include <benchmark/benchmark.h>

#include "rules/crc16.h"
#include "rules/criticas_email.h"
#include "rules/digitos.h"

namespace {

void BM_CriticaIdentificacao(benchmark::State& estado) {
  for (auto _ : estado)
    benchmark::DoNotOptimize(
        quv::CriticaIdentificacao("11222333000181", "B", "1", "", ""));
}
BENCHMARK(BM_CriticaIdentificacao);

void BM_CriticaPISPASEP(benchmark::State& estado) {
  int zerados = 0;
  for (auto _ : estado)
    benchmark::DoNotOptimize(
        quv::CriticaPISPASEP("12345678919", "20", "C", zerados));
}
BENCHMARK(BM_CriticaPISPASEP);

void BM_CriticaEmail(benchmark::State& estado) {
  for (auto _ : estado)
    benchmark::DoNotOptimize(quv::CriticaEmail("CONTATO@EMPRESA.COM.BR"));
}
BENCHMARK(BM_CriticaEmail);

void BM_AtualizaCRC16Registro(benchmark::State& estado) {
  // A 240-byte buffer of one repeated character, hashed whole in each iteration with 0 as the last
  // argument.
  const std::string registro(240, 'X');
  for (auto _ : estado)
    benchmark::DoNotOptimize(
        quv::AtualizaCRC16(registro.data(), registro.size(), 0));
}
BENCHMARK(BM_AtualizaCRC16Registro);

}  // namespace
