#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "bench/gerador_dovra.h"
#include "data/QuvDataModule.h"
#include "data/sequencia.h"
#include "declaration/QuvAnalise.h"
#include "declaration/layout.h"
#include "declaration/respostas_analise.h"
#include "base/relogio.h"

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
    std::vector<std::string> copia = linhas;
    quv::InteracaoRespostas interacao(respostas, dados.banco(),
                                      dados.referencias());
    quv::ContextoAnalise contexto{dados, interacao, "032011", "545,00"};
    // Every iteration is the first analysis of a run of the program, as a
    // run of quvcli always is: the stock figures start empty.
    quv::LimpaTabela(dados.banco(), "QuvEstqAnalisador");
    estado.ResumeTiming();
    quv::LimpaResultadosAnalise(dados.banco());
    situacao =
        quv::AnalisaArquivo(copia, quv::kTamanhoAtual, contexto).situacao;
  }
  const bool esperado = situacao == (comErros ? quv::SituacaoAnalise::ComErros
                                              : quv::SituacaoAnalise::Correto);
  if (!esperado) estado.SkipWithError("resultado inesperado da an\xC3\xA1lise");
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

}  // namespace
