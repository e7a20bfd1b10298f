#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "base/relogio.h"
#include "bench/base_inicio.h"
#include "data/QuvDataModule.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/respostas_analise.h"
#include "declaration/analise/resultado_analise.h"
#include "declaration/geracao/comando_geracao.h"
#include "declaration/geracao/gerador.h"
#include "declaration/layout/layout.h"

namespace {

namespace fs = std::filesystem;

// A user's database of `movimentos` movements of March 2011 in 200
// establishments, made once for the run and removed at exit.
class BaseDoGerador {
 public:
  explicit BaseDoGerador(long movimentos)
      : pasta_(fs::temp_directory_path() /
               ("quvbench-gerador-" + std::to_string(getpid()) + "-" +
                std::to_string(movimentos))) {
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    quv::bench::ParametrosBaseInicio parametros;
    parametros.movimentos = movimentos;
    erro_ = quv::bench::CriaBaseInicio(pasta_.string(), parametros);
    if (erro_.empty())
      dados_ = std::make_unique<quv::TDataMod>(pasta_.string());
  }
  ~BaseDoGerador() {
    dados_.reset();
    std::error_code erro;
    fs::remove_all(pasta_, erro);
  }
  quv::TDataMod* dados() { return dados_.get(); }
  const std::string& erro() const { return erro_; }

 private:
  fs::path pasta_;
  std::string erro_;
  std::unique_ptr<quv::TDataMod> dados_;
};

BaseDoGerador& Base(long movimentos) {
  static std::map<long, std::unique_ptr<BaseDoGerador>> bases;
  auto& base = bases[movimentos];
  if (!base) base = std::make_unique<BaseDoGerador>(movimentos);
  return *base;
}

const quv::OpcoesGeracao kDovra{};

// GeraArquivo of the DOVRA file of range(0) movements: records A, B and C
// read, built, ordered and numbered. 100,000 movements make more records
// than a file may number (99,999), so that run is refused at its very end,
// after all the work; 99,000 make a whole file.
void BM_GeraArquivoDovra(benchmark::State& estado) {
  const long movimentos = estado.range(0);
  quv::TDataMod* dados = Base(movimentos).dados();
  if (dados == nullptr) {
    estado.SkipWithError(Base(movimentos).erro().c_str());
    return;
  }
  std::vector<std::string> linhas;
  quv::ResultadoGeracao resultado;
  for (auto _ : estado)
    resultado = quv::GeraArquivo(dados->banco(), "032011", kDovra, linhas);
  estado.counters["registros"] = static_cast<double>(linhas.size());
  estado.counters["gerado"] = resultado.gerado ? 1 : 0;
}
BENCHMARK(BM_GeraArquivoDovra)
    ->Arg(99000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The analysis of the generated lines, apart: every list confirmed, the
// file not saved. The start-up database pairs some occupations with a
// schooling they do not admit, so this analysis ends at its error list;
// "erros" counts them.
void BM_AnalisaArquivoGerado(benchmark::State& estado) {
  quv::TDataMod* dados = Base(99000).dados();
  if (dados == nullptr) {
    estado.SkipWithError(Base(99000).erro().c_str());
    return;
  }
  quv::DefineHoje(quv::Data{15, 4, 2011});
  std::vector<std::string> linhas;
  quv::GeraArquivo(dados->banco(), "032011", kDovra, linhas);
  quv::RespostasAnalise respostas;
  respostas.aceitarAvisos = true;
  quv::SituacaoAnalise situacao{};
  for (auto _ : estado) {
    estado.PauseTiming();
    quv::LinhasArquivo copia(linhas);
    quv::InteracaoRespostas interacao(respostas, dados->banco(),
                                      dados->referencias());
    quv::ContextoAnalise contexto{*dados, interacao, "032011", "545,00"};
    dados->historicoEstoque().clear();
    estado.ResumeTiming();
    situacao = quv::AnalisaLinhas(copia, quv::kTamanhoAtual,
                                  quv::PedidoDaGeracao(quv::TipoGeracao::Dovra),
                                  contexto)
                   .situacao;
  }
  if (situacao == quv::SituacaoAnalise::Interrompido)
    estado.SkipWithError("análise interrompida");
  estado.counters["erros"] =
      static_cast<double>(quv::LeErros(dados->banco()).size());
  estado.counters["registros"] = static_cast<double>(linhas.size());
}
BENCHMARK(BM_AnalisaArquivoGerado)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
