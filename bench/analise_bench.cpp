#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "base/literal_cp1252.h"
#include "base/relogio.h"
#include "bench/gerador_dovra.h"
#include "bench/leitura_crua.h"
#include "data/QuvDataModule.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/respostas_analise.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/analise/tabelas_analise.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/linhas_arquivo.h"

using quv::operator""_cp;

namespace {

namespace fs = std::filesystem;

// A database on a folder of its own for the whole run, removed at exit.
class BaseDoBenchmark {
 public:
  BaseDoBenchmark()
      : pasta_(fs::temp_directory_path() /
               ("quvbench-" + std::to_string(getpid()))),
        dados_((fs::remove_all(pasta_), pasta_.string())) {
    fs::create_directories(pasta_ / "destino");
  }
  ~BaseDoBenchmark() {
    std::error_code erro;
    fs::remove_all(pasta_, erro);
  }
  quv::TDataMod& dados() { return dados_; }
  std::string destino() const { return (pasta_ / "destino").string() + "/"; }
  std::string arquivo(const std::string& nome) const {
    return (pasta_ / nome).string();
  }

 private:
  fs::path pasta_;
  quv::TDataMod dados_;
};

BaseDoBenchmark& Base() {
  static BaseDoBenchmark base;
  return base;
}

// The number of movements that, with their records B and records A and Z,
// makes a file of `registros` lines.
long MovimentosPara(long registros, long porEstabelecimento) {
  long movimentos = registros * porEstabelecimento / (porEstabelecimento + 1);
  while (movimentos +
             (movimentos + porEstabelecimento - 1) / porEstabelecimento + 2 >
         registros)
    --movimentos;
  return movimentos;
}

double PicoMemoriaMB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

// AnalisaArquivo over a generated file of range(0) records, its errors and
// warnings written to the database. With errors the
// analysis ends at the error list; without them every list is confirmed
// and the file is saved.
void Analisa(benchmark::State& estado, bool comErros) {
  quv::DefineHoje(quv::Data{15, 4, 2011});
  quv::bench::ParametrosGerador parametros;
  parametros.movimentos =
      MovimentosPara(estado.range(0), parametros.movimentosPorEstabelecimento);
  parametros.comErros = comErros;
  const std::vector<std::string> linhas = quv::bench::GeraDovra(parametros);
  quv::TDataMod& dados = Base().dados();
  quv::RespostasAnalise respostas;
  respostas.aceitarAvisos = true;
  respostas.pastaGravacao = Base().destino();
  respostas.substituir = true;
  quv::SituacaoAnalise situacao{};
  for (auto _ : estado) {
    estado.PauseTiming();
    quv::LinhasArquivo copia(linhas);
    quv::InteracaoRespostas interacao(respostas, dados.banco(),
                                      dados.referencias());
    quv::ContextoAnalise contexto{dados, interacao, "032011", "545,00"};
    // Every iteration is the first analysis of a run of the program, as a
    // run of quvcli always is: the stock figures start empty.
    dados.historicoEstoque().clear();
    estado.ResumeTiming();
    quv::LimpaResultadosAnalise(dados.banco());
    situacao =
        quv::AnalisaArquivo(copia, quv::kTamanhoAtual, contexto).situacao;
  }
  const bool esperado = situacao == (comErros ? quv::SituacaoAnalise::ComErros
                                              : quv::SituacaoAnalise::Correto);
  if (!esperado) estado.SkipWithError("resultado inesperado da análise");
  estado.counters["registros"] = static_cast<double>(linhas.size());
  estado.counters["registros_por_s"] =
      benchmark::Counter(static_cast<double>(linhas.size()),
                         benchmark::Counter::kIsIterationInvariantRate);
  estado.counters["pico_MB"] = PicoMemoriaMB();
}

void BM_AnalisaArquivoComErros(benchmark::State& estado) {
  Analisa(estado, true);
}
BENCHMARK(BM_AnalisaArquivoComErros)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_AnalisaArquivoCorretoEGrava(benchmark::State& estado) {
  Analisa(estado, false);
}
BENCHMARK(BM_AnalisaArquivoCorretoEGrava)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What "quvcli analisar ARQUIVO --aceitar-avisos" does between opening the
// data folder and printing: loads and analyses the file, confirms every
// list, declines to save (no folder given) and reads the errors and
// occurrences; the warnings' lists come with the result.
// Answers the number of rows read.
std::size_t AnalisaComoQuvcli(const std::string& caminho) {
  quv::TDataMod& dados = Base().dados();
  quv::RespostasAnalise respostas;
  respostas.aceitarAvisos = true;
  quv::InteracaoRespostas interacao(respostas, dados.banco(),
                                    dados.referencias());
  quv::ContextoAnalise contexto{dados, interacao, "032011", "545,00"};
  quv::LinhasArquivo linhas;
  const quv::ResultadoAnalise resultado =
      quv::CarregaArquivoAnalise(caminho, contexto, linhas);
  std::size_t linhasLidas = quv::LeErros(dados.banco()).size();
  for (const auto& lista : resultado.avisos) linhasLidas += lista.linhas.size();
  return linhasLidas + quv::LeOcorrencias(dados.banco()).size();
}

// Wall-clock and processor time at one moment; on a busy machine the
// processor time tells the work apart from the waiting.
struct Instante {
  std::chrono::steady_clock::time_point parede;
  std::clock_t processador;
};

Instante Agora() { return {std::chrono::steady_clock::now(), std::clock()}; }

struct Duracao {
  double parede = 0;  // seconds
  double processador = 0;
};

Duracao Entre(const Instante& inicio, const Instante& fim) {
  return {std::chrono::duration<double>(fim.parede - inicio.parede).count(),
          static_cast<double>(fim.processador - inicio.processador) /
              CLOCKS_PER_SEC};
}

// The analyser against the floor of reading the same file: each iteration
// reads and cuts a file of range(0) records (many establishments, warnings,
// no errors) in plain C, then analyses it as quvcli does. The iteration
// time is the analysis'; the counters give both times in milliseconds and
// their ratio, in wall-clock and in processor time ("_cpu").
void BM_AnaliseContraLeitura(benchmark::State& estado) {
  quv::DefineHoje(quv::Data{15, 4, 2011});
  quv::bench::ParametrosGerador parametros;
  parametros.movimentos =
      MovimentosPara(estado.range(0), parametros.movimentosPorEstabelecimento);
  parametros.comErros = false;
  const std::string caminho = Base().arquivo("DVRA2011.M03");
  std::ofstream(caminho, std::ios::binary)
      << quv::bench::TextoArquivo(quv::bench::GeraDovra(parametros));
  Duracao leitura;
  Duracao analise;
  for (auto _ : estado) {
    Base().dados().historicoEstoque().clear();
    const Instante inicio = Agora();
    benchmark::DoNotOptimize(quv::bench::LeituraCrua(caminho.c_str()));
    const Instante meio = Agora();
    benchmark::DoNotOptimize(AnalisaComoQuvcli(caminho));
    const Instante fim = Agora();
    const Duracao lida = Entre(inicio, meio);
    const Duracao analisada = Entre(meio, fim);
    leitura.parede += lida.parede;
    leitura.processador += lida.processador;
    analise.parede += analisada.parede;
    analise.processador += analisada.processador;
    estado.SetIterationTime(analisada.parede);
  }
  const double ms = 1000 / static_cast<double>(estado.iterations());
  estado.counters["leitura_ms"] = leitura.parede * ms;
  estado.counters["analise_ms"] = analise.parede * ms;
  estado.counters["razao"] = analise.parede / leitura.parede;
  estado.counters["leitura_cpu_ms"] = leitura.processador * ms;
  estado.counters["analise_cpu_ms"] = analise.processador * ms;
  estado.counters["razao_cpu"] = analise.processador / leitura.processador;
}
BENCHMARK(BM_AnaliseContraLeitura)
    ->Arg(99000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(3);

}  // namespace
