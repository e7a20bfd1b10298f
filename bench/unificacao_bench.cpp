#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "bench/dados_ficticios.h"
#include "bench/gerador_dovra.h"
#include "data/QuvDataModule.h"
#include "declaration/analise/respostas_analise.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "declaration/unificacao/respostas_unificacao.h"
#include "declaration/unificacao/unificacao.h"

namespace {

namespace fs = std::filesystem;

constexpr int kArquivos = 99;
constexpr long kMovimentosPorArquivo = 980;  // with A and 20 B: 1,001 records

// The data folder and the 99 files, written once for the run and removed at
// exit. Each file is the generator's file with its establishments given
// identifiers of their own, except the first, which every file declares
// with the same movements: one establishment repeated 99 times.
class ArquivosDoBenchmark {
 public:
  ArquivosDoBenchmark()
      : pasta_(fs::temp_directory_path() /
               ("quvbench-unifica-" + std::to_string(getpid()))),
        dados_((fs::remove_all(pasta_), pasta_.string())) {
    quv::bench::ParametrosGerador parametros;
    parametros.movimentos = kMovimentosPorArquivo;
    const std::vector<std::string> modelo = quv::bench::GeraDovra(parametros);
    for (int f = 0; f < kArquivos; ++f) Grava(modelo, f);
  }
  ~ArquivosDoBenchmark() {
    std::error_code erro;
    fs::remove_all(pasta_, erro);
  }
  quv::TDataMod& dados() { return dados_; }
  const std::vector<std::string>& caminhos() const { return caminhos_; }
  long linhas() const { return linhas_; }

 private:
  void Grava(const std::vector<std::string>& modelo, int f) {
    const quv::Faixa chave = quv::registro_b::kIdentificador.atual;
    std::map<std::string, std::string> novos;
    const std::string caminho =
        (pasta_ / ("DVRA" + std::to_string(f) + ".M03")).string();
    std::ofstream saida(caminho, std::ios::binary);
    for (std::string linha : modelo) {
      if (linha[0] == 'B' || linha[0] == 'C') {
        const std::string antigo = quv::Le(linha, chave);
        auto [novo, inserido] = novos.try_emplace(antigo);
        if (inserido)
          novo->second =
              novos.size() == 1
                  ? antigo
                  : quv::bench::CNPJ(20000000 + f * 100 +
                                     static_cast<long>(novos.size()));
        quv::Escreve(linha, chave, novo->second);
      }
      saida << linha << "\r\n";
      ++linhas_;
    }
    caminhos_.push_back(caminho);
  }

  fs::path pasta_;
  quv::TDataMod dados_;
  std::vector<std::string> caminhos_;
  long linhas_ = 0;
};

double PicoMemoriaMB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

// The floor the unification is measured against: what "cat" of the files
// does, each file read whole and written to /dev/null. Answers the bytes.
std::size_t Concatena(const std::vector<std::string>& caminhos) {
  std::FILE* nulo = std::fopen("/dev/null", "wb");
  std::vector<char> bloco(128 * 1024);
  std::size_t total = 0;
  for (const std::string& caminho : caminhos) {
    std::FILE* arquivo = std::fopen(caminho.c_str(), "rb");
    if (arquivo == nullptr) continue;
    for (std::size_t n;
         (n = std::fread(bloco.data(), 1, bloco.size(), arquivo)) > 0;
         total += n)
      std::fwrite(bloco.data(), 1, n, nulo);
    std::fclose(arquivo);
  }
  std::fclose(nulo);
  return total;
}

// Wall-clock and processor time in seconds since `inicio`.
struct Tempos {
  double parede = 0;
  double processador = 0;
};

Tempos Desde(std::chrono::steady_clock::time_point inicio, std::clock_t cpu) {
  return {
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio)
          .count(),
      static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
}

// Unifica over 99 files of about 1,000 records each: reading, merging and
// building the lines, without their analysis; against "cat" of the files
// in the same iteration. The counters give both in milliseconds and their
// ratio, in wall-clock and in processor time ("_cpu").
void BM_Unifica99Arquivos(benchmark::State& estado) {
  static ArquivosDoBenchmark arquivos;
  // The peak before: the database, its references and the generator.
  const double picoAntes = PicoMemoriaMB();
  quv::ProgressoMudo progresso;
  std::size_t linhas = 0;
  bool unificada = true;
  Tempos piso;
  Tempos unificando;
  for (auto _ : estado) {
    estado.PauseTiming();
    auto inicio = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    benchmark::DoNotOptimize(Concatena(arquivos.caminhos()));
    const Tempos lido = Desde(inicio, cpu);
    piso.parede += lido.parede;
    piso.processador += lido.processador;
    quv::InteracaoRespostas respostas({}, arquivos.dados().banco(),
                                      arquivos.dados().referencias());
    quv::RespostasUnificacao unificacao(respostas, arquivos.caminhos());
    quv::ContextoUnificacao contexto{arquivos.dados().banco(),
                                     arquivos.dados().referencias(),
                                     respostas,
                                     unificacao,
                                     progresso,
                                     "032011"};
    estado.ResumeTiming();
    inicio = std::chrono::steady_clock::now();
    cpu = std::clock();
    quv::ResultadoUnificacao r = quv::Unifica(kArquivos, contexto);
    const Tempos unificado = Desde(inicio, cpu);
    unificando.parede += unificado.parede;
    unificando.processador += unificado.processador;
    unificada = unificada && r.situacao == quv::SituacaoUnificacao::Unificada;
    linhas = r.linhas.size();
  }
  const double ms = 1000 / static_cast<double>(estado.iterations());
  estado.counters["cat_ms"] = piso.parede * ms;
  estado.counters["unifica_ms"] = unificando.parede * ms;
  estado.counters["razao"] = unificando.parede / piso.parede;
  estado.counters["cat_cpu_ms"] = piso.processador * ms;
  estado.counters["unifica_cpu_ms"] = unificando.processador * ms;
  estado.counters["razao_cpu"] = unificando.processador / piso.processador;
  if (!unificada) estado.SkipWithError("a unificação não terminou");
  estado.counters["linhas_lidas"] = static_cast<double>(arquivos.linhas());
  estado.counters["linhas_unificadas"] = static_cast<double>(linhas);
  estado.counters["pico_antes_MB"] = picoAntes;
  estado.counters["pico_MB"] = PicoMemoriaMB();
}
BENCHMARK(BM_Unifica99Arquivos)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
