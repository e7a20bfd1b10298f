#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/gerador_dovra.h"
#include "data/QuvDataModule.h"
#include "data/abertura.h"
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
    // The scratch tables as the program's opening leaves them.
    quv::CriaTabelasTrabalho(dados_.banco());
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

double SegundosDeCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// Every row of a report table as it was written, all columns.
struct LinhasTabela {
  std::string tabela;
  int colunas = 0;
  std::vector<quv::Valor> valores;  // row after row
};

LinhasTabela LeLinhas(quv::Banco& banco, const std::string& tabela) {
  LinhasTabela linhas{tabela, 0, {}};
  sqlite3_stmt* c = nullptr;
  const std::string sql = "SELECT * FROM \"" + tabela + "\"";
  sqlite3_prepare_v2(banco.Conexao(), sql.c_str(), -1, &c, nullptr);
  linhas.colunas = sqlite3_column_count(c);
  while (sqlite3_step(c) == SQLITE_ROW)
    for (int i = 0; i < linhas.colunas; ++i) {
      const auto* texto =
          reinterpret_cast<const char*>(sqlite3_column_text(c, i));
      if (sqlite3_column_type(c, i) == SQLITE_NULL)
        linhas.valores.emplace_back(nullptr);
      else if (sqlite3_column_type(c, i) == SQLITE_INTEGER)
        linhas.valores.emplace_back(sqlite3_column_int64(c, i));
      else
        linhas.valores.emplace_back(std::string(texto));
    }
  sqlite3_finalize(c);
  return linhas;
}

// The floor of a load: the same rows written into tables of the same
// columns without any index, one prepared statement per table, all in one
// transaction. Answers its CPU seconds.
double PisoDaCarga(quv::Banco& banco,
                   const std::vector<LinhasTabela>& tabelas) {
  const double inicio = SegundosDeCpu();
  quv::Transacao transacao(banco);
  for (const LinhasTabela& linhas : tabelas) {
    const std::string piso = "Piso" + linhas.tabela;
    banco.ExecutaScript(
        "DROP TABLE IF EXISTS temp.\"" + piso + "\"; CREATE TEMP TABLE \"" +
        piso + "\" AS SELECT * FROM \"" + linhas.tabela + "\" WHERE 0");
    std::string marcas = "?";
    for (int i = 1; i < linhas.colunas; ++i) marcas += ", ?";
    quv::Comando insere(banco,
                        "INSERT INTO \"" + piso + "\" VALUES (" + marcas + ")");
    for (std::size_t v = 0; v < linhas.valores.size(); v += linhas.colunas) {
      insere.Reinicia();
      for (int i = 0; i < linhas.colunas; ++i)
        insere.Liga(i + 1, linhas.valores[v + i]);
      insere.Executa();
    }
  }
  transacao.Confirma();
  return SegundosDeCpu() - inicio;
}

// The full load of 100,000 movements into the three report tables, against
// the floor of the same rows; "razao" is the ratio of their CPU times.
void BM_MontaMovimentacao100Mil(benchmark::State& estado) {
  Carrega(quv::MontaMovimentacao);
  quv::Banco& banco = Base().dados().banco();
  const std::vector<LinhasTabela> linhas = {LeLinhas(banco, "QuvEstabRel"),
                                            LeLinhas(banco, "QuvMovRel"),
                                            LeLinhas(banco, "TabAuxAcerto")};
  double carga = 0, piso = 0;
  for (auto _ : estado) {
    piso += PisoDaCarga(banco, linhas);
    const double inicio = SegundosDeCpu();
    if (!Carrega(quv::MontaMovimentacao).Ok())
      estado.SkipWithError("carga recusada");
    const double segundos = SegundosDeCpu() - inicio;
    carga += segundos;
    estado.SetIterationTime(segundos);
  }
  const auto media = benchmark::Counter::kAvgIterations;
  estado.counters["linhas"] = static_cast<double>(Base().linhas().size());
  estado.counters["piso_ms"] = {1000 * piso, media};
  estado.counters["razao"] = piso > 0 ? carga / piso : 0;
}
BENCHMARK(BM_MontaMovimentacao100Mil)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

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
