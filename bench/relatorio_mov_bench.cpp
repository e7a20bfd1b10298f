#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "bench/gerador_dovra.h"
#include "data/QuvDataModule.h"
#include "reports/QuvMontaRel.h"
#include "reports/relatorios_movimento.h"
#include "reports/tabelas_rel.h"

namespace {

namespace fs = std::filesystem;

constexpr long kMovimentos = 100000;

double PicoMemoriaMB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return uso.ru_maxrss / 1024.0;
}

// A database of its own holding the report tables of a declaration of
// 100,000 movements, loaded once.
class BaseRelatorios {
 public:
  BaseRelatorios()
      : pasta_(fs::temp_directory_path() /
               ("quvbenchrel-" + std::to_string(getpid()))),
        dados_((fs::remove_all(pasta_), pasta_.string())) {
    quv::bench::ParametrosGerador parametros;
    parametros.movimentos = kMovimentos;
    parametros.comAvisos = false;
    parametros.comErros = false;
    linhas_ = quv::bench::GeraDovra(parametros);
  }
  ~BaseRelatorios() {
    std::error_code erro;
    fs::remove_all(pasta_, erro);
  }
  quv::TDataMod& dados() { return dados_; }
  const std::vector<std::string>& linhas() const { return linhas_; }

 private:
  fs::path pasta_;
  quv::TDataMod dados_;
  std::vector<std::string> linhas_;
};

BaseRelatorios& Base() {
  static BaseRelatorios base;
  return base;
}

quv::CargaRel Carrega(quv::CargaRel (*monta)(quv::ContextoRel&,
                                             const std::vector<std::string>&)) {
  quv::ProgressoMudo progresso;
  quv::ContextoRel contexto{Base().dados().banco(),
                            Base().dados().referencias(), progresso};
  return monta(contexto, Base().linhas());
}

// The full load of 100,000 movements into the three report tables.
void BM_MontaMovimentacao100Mil(benchmark::State& estado) {
  for (auto _ : estado) {
    quv::CargaRel carga = Carrega(quv::MontaMovimentacao);
    if (!carga.Ok()) estado.SkipWithError("carga recusada");
  }
  estado.counters["linhas"] = static_cast<double>(Base().linhas().size());
}
BENCHMARK(BM_MontaMovimentacao100Mil)->Unit(benchmark::kMillisecond);

// The complete movement list of 100,000 movements as a page model, from
// reading the tables to the last page.
void BM_TRelGerMov100Mil(benchmark::State& estado) {
  Carrega(quv::MontaMovimentacao);
  quv::TDataMod& dados = Base().dados();
  std::size_t paginas = 0;
  for (auto _ : estado) {
    quv::DadosRel tabelas = quv::LeDadosRel(dados.banco());
    quv::Relatorio relatorio = quv::TRelGerMov(
        tabelas, quv::OrdemMovimentos::Alfabetica,
        {dados.referencias(), {"15/04/2011", "4.06"}, "TITULO", ""});
    paginas = relatorio.paginas.size();
    benchmark::DoNotOptimize(relatorio.paginas.data());
  }
  estado.counters["paginas"] = static_cast<double>(paginas);
  estado.counters["pico_MB"] = PicoMemoriaMB();
}
BENCHMARK(BM_TRelGerMov100Mil)->Unit(benchmark::kMillisecond)->Iterations(1);

// The summary of 100,000 movements: the establishments load and its list.
void BM_Resumo100Mil(benchmark::State& estado) {
  quv::TDataMod& dados = Base().dados();
  for (auto _ : estado) {
    Carrega(quv::MontaEstabelecimentos);
    quv::Relatorio relatorio = quv::TRelEstabInf(
        quv::EstabelecimentosRel(dados.banco(), quv::OrdemRel::Alfabetica),
        {dados.referencias(), {"15/04/2011", "4.06"}, "RESUMO", ""});
    benchmark::DoNotOptimize(relatorio.paginas.data());
  }
}
BENCHMARK(BM_Resumo100Mil)->Unit(benchmark::kMillisecond);

}  // namespace
