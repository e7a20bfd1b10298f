#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "base/interacao.h"
#include "bench/base_inicio.h"
#include "data/abertura_pasta.h"
#include "data/consultas.h"
#include "params/parametros_sistema.h"

// The opening of a data folder against the cheapest use of SQLite there
// is, opening a database in memory and running "select 1", measured in the
// same run: `quvcli estabelecimentos` as a process against `sqlite3
// :memory: 'select 1'`, and in process AbrePastaDeDados with what the
// command then reads against sqlite3_open and one statement. Each on a
// database without establishments and on one of 100,000 movements; the
// counter "razao" is the ratio of CPU times.

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Answers No and tells nothing: the measured folders ask nothing.
class InteracaoMuda : public quv::Interacao {
 public:
  void Mensagem(quv::TipoMensagem, const std::string&) override {}
  bool Pergunta(const std::string&) override { return false; }
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string&) override {
    return false;
  }
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo&,
                               std::string&) override {
    return false;
  }
};

// A database of the folder made once per size, as a user's last session
// left it.
class PastaMedida {
 public:
  explicit PastaMedida(long movimentos)
      : caminho_(fs::temp_directory_path() /
                 ("quvbenchabre-" + std::to_string(getpid()) + "-" +
                  std::to_string(movimentos))) {
    fs::remove_all(caminho_);
    quv::bench::ParametrosBaseInicio parametros;
    parametros.movimentos = movimentos;
    parametros.estabelecimentos = movimentos == 0 ? 0 : 200;
    erro_ = quv::bench::CriaBaseInicio(caminho_.string(), parametros);
  }
  ~PastaMedida() {
    std::error_code erro;
    fs::remove_all(caminho_, erro);
  }
  std::string caminho() const { return caminho_.string(); }
  const std::string& erro() const { return erro_; }

 private:
  fs::path caminho_;
  std::string erro_;
};

const PastaMedida& Pasta(long movimentos) {
  static const PastaMedida vazia(0);
  static const PastaMedida grande(100000);
  return movimentos == 0 ? vazia : grande;
}

// CPU seconds (user and system) a child process took to run `argumentos`
// with its output discarded; negative when it could not be run.
double CpuDoProcesso(const std::vector<std::string>& argumentos) {
  std::vector<char*> argv;
  for (const std::string& a : argumentos)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
  pid_t filho = 0;
  const int rc =
      posix_spawnp(&filho, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (rc != 0) return -1;
  int situacao = 0;
  rusage uso{};
  if (wait4(filho, &situacao, 0, &uso) != filho) return -1;
  auto segundos = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

double CpuDoProcesso() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

void Razao(benchmark::State& estado, double medido, double piso) {
  const auto media = benchmark::Counter::kAvgIterations;
  estado.counters["cpu_ms"] = {1000 * medido, media};
  estado.counters["piso_ms"] = {1000 * piso, media};
  estado.counters["razao"] = piso > 0 ? medido / piso : 0;
}

// quvcli estabelecimentos against the sqlite3 shell, alternated.
void BM_EstabelecimentosProcesso(benchmark::State& estado) {
  const PastaMedida& pasta = Pasta(estado.range(0));
  if (!pasta.erro().empty()) {
    estado.SkipWithError(pasta.erro().c_str());
    return;
  }
  double medido = 0, piso = 0;
  for (auto _ : estado) {
    const double p = CpuDoProcesso({"sqlite3", ":memory:", "select 1"});
    const double m =
        CpuDoProcesso({QUVCLI, "--dados", pasta.caminho(), "estabelecimentos"});
    if (p < 0 || m < 0) {
      estado.SkipWithError("sqlite3 ou quvcli não pôde ser executado");
      return;
    }
    piso += p;
    medido += m;
    estado.SetIterationTime(m);
  }
  Razao(estado, medido, piso);
}
BENCHMARK(BM_EstabelecimentosProcesso)
    ->Arg(0)
    ->Arg(100000)
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The opening as a command makes it, in this process, and the command's
// reading of the month's establishments.
void AbreELista(const std::string& pasta) {
  InteracaoMuda interacao;
  quv::PastaDeDados aberta =
      quv::AbrePastaDeDados(pasta, quv::PedidoAbertura{}, interacao);
  if (!aberta.Aberta()) throw quv::ErroBanco("pasta recusada");
  quv::ParametrosSistema parametros =
      quv::CarregaParametros(aberta.dados->banco());
  benchmark::DoNotOptimize(
      quv::qryRelEstab(aberta.dados->banco(), 201103).size());
}

void PisoEmProcesso() {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_stmt* comando = nullptr;
  sqlite3_prepare_v2(db, "select 1", -1, &comando, nullptr);
  benchmark::DoNotOptimize(sqlite3_step(comando));
  sqlite3_finalize(comando);
  sqlite3_close(db);
}

void BM_AberturaEmProcesso(benchmark::State& estado) {
  const PastaMedida& pasta = Pasta(estado.range(0));
  if (!pasta.erro().empty()) {
    estado.SkipWithError(pasta.erro().c_str());
    return;
  }
  AbreELista(pasta.caminho());  // the reference data, built once per run
  double medido = 0, piso = 0;
  for (auto _ : estado) {
    double inicio = CpuDoProcesso();
    PisoEmProcesso();
    const double meio = CpuDoProcesso();
    AbreELista(pasta.caminho());
    const double fim = CpuDoProcesso();
    piso += meio - inicio;
    medido += fim - meio;
    estado.SetIterationTime(fim - meio);
  }
  Razao(estado, medido, piso);
}
BENCHMARK(BM_AberturaEmProcesso)
    ->Arg(0)
    ->Arg(100000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
