#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/extrato_ficticio.h"
#include "data/QuvDataModule.h"
#include "extrato/extrato.h"

namespace {

namespace fs = std::filesystem;

// A database and the archive of an extract of 100,000 establishments (about
// 40 MB of text), on a folder of its own removed at exit.
class BaseDoExtrato {
 public:
  BaseDoExtrato()
      : pasta_(fs::temp_directory_path() /
               ("quvbench-extrato-" + std::to_string(getpid()))),
        dados_((fs::remove_all(pasta_), pasta_.string())) {
    quv::bench::ParametrosExtrato parametros;
    parametros.estabelecimentos = 100000;
    texto_ = quv::bench::TextoExtratoFicticio(parametros);
    std::string erro;
    if (!quv::bench::GravaArquivoExtrato(arquivo(), "Extrato.QuvCr", texto_,
                                         chave_, erro))
      throw std::runtime_error(erro);
  }
  ~BaseDoExtrato() {
    std::error_code erro;
    fs::remove_all(pasta_, erro);
  }
  quv::TDataMod& dados() { return dados_; }
  fs::path arquivo() const { return pasta_ / "Extrato.zip"; }
  const quv::ChaveExtrato& chave() const { return chave_; }
  std::size_t bytesTexto() const { return texto_.size(); }

 private:
  fs::path pasta_;
  quv::TDataMod dados_;
  quv::ChaveExtrato chave_{"000000", 1, 2};  // a fake key
  std::string texto_;
};

BaseDoExtrato& Base() {
  static BaseDoExtrato base;
  return base;
}

// The whole intake: the archive read, deciphered and inflated, its CRC
// checked and its 200,000 records loaded.
void BM_ExtratoCemMilEstabelecimentos(benchmark::State& estado) {
  BaseDoExtrato& base = Base();
  for (auto _ : estado) {
    quv::ResultadoExtrato resultado = quv::ExtratoCarregaArquivo(
        base.dados().banco(), base.arquivo(), base.chave());
    if (!resultado.Carregado()) estado.SkipWithError("extrato recusado");
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations()) *
                           static_cast<std::int64_t>(base.bytesTexto()));
}
BENCHMARK(BM_ExtratoCemMilEstabelecimentos)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
