#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "bench/dados_ficticios.h"
#include "bench/gerador_dovra.h"
#include "data/QuvDataModule.h"
#include "declaration/layout.h"
#include "declaration/layout_campos.h"
#include "declaration/unificacao.h"

namespace {

namespace fs = std::filesystem;

constexpr int kArquivos = 99;
constexpr long kMovimentosPorArquivo = 980;  // with A and 20 B: 1,001 records

// Every question answered Yes, every dialog confirmed as shown and the files
// given in turn; nothing is shown.
class InteracaoBench : public quv::InteracaoUnificacao {
 public:
  std::deque<std::string> arquivos;

  void Mensagem(quv::TipoMensagem, const std::string&) override {}
  bool Pergunta(const std::string&) override { return true; }
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string&) override {
    return false;
  }
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo&,
                               std::string&) override {
    return false;
  }
  void ImprimeRelatorio(const quv::Relatorio&) override {}
  void AtualizaPainel(const quv::PainelAnalise&) override {}
  quv::EscolhaDados DadosAutor(const quv::Declarante&,
                               const std::string&) override {
    return quv::EscolhaDados::Arquivo;
  }
  quv::EscolhaDados DadosContato(std::size_t, const quv::Declarante&,
                                 const std::string&) override {
    return quv::EscolhaDados::Arquivo;
  }
  bool ConfirmaContato(std::size_t, const std::string&, const std::string&,
                       quv::BlocoContato&) override {
    return true;
  }
  bool ConfirmaPrimeiroDia(quv::DadosPrimeiroDia&) override { return true; }
  bool Reclassifica(const quv::PedidoReclassificacao&, std::string&) override {
    return false;
  }
  bool MostraConfirmacao(const quv::ListaConfirmacao&) override { return true; }
  bool MostraCaso6(const std::vector<quv::LinhaOcorrencia>&) override {
    return true;
  }
  void MostraErros(const quv::CabecalhoErros&,
                   const std::vector<quv::LinhaErro>&) override {}
  void MostraEstabNCad(const std::string&,
                       const std::vector<quv::LinhaErro>&) override {}
  bool ConfirmaDadosRegA(const std::string&, const std::string&,
                         quv::BlocoDeclarante&) override {
    return true;
  }
  bool SelecionaArquivoUnificacao(const std::string&,
                                  std::string& caminho) override {
    if (arquivos.empty()) return false;
    caminho = arquivos.front();
    arquivos.pop_front();
    return true;
  }
  void AtualizaPainelUnificacao(const quv::PainelUnificacao&) override {}
  bool ConfirmaRegB(const std::string&, const std::string&,
                    const quv::DadosRegB& dados, std::string& numero) override {
    numero = dados.primeiroDia;
    return true;
  }
};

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

// Unifica over 99 files of about 1,000 records each: reading, merging and
// building the lines, without their analysis.
void BM_Unifica99Arquivos(benchmark::State& estado) {
  static ArquivosDoBenchmark arquivos;
  // The peak before: the database, its references and the generator.
  const double picoAntes = PicoMemoriaMB();
  quv::ProgressoMudo progresso;
  std::size_t linhas = 0;
  bool unificada = true;
  for (auto _ : estado) {
    estado.PauseTiming();
    InteracaoBench interacao;
    interacao.arquivos.assign(arquivos.caminhos().begin(),
                              arquivos.caminhos().end());
    quv::ContextoUnificacao contexto{arquivos.dados().banco(),
                                     arquivos.dados().referencias(), interacao,
                                     progresso, "032011"};
    estado.ResumeTiming();
    quv::ResultadoUnificacao r = quv::Unifica(kArquivos, contexto);
    unificada = unificada && r.situacao == quv::SituacaoUnificacao::Unificada;
    linhas = r.linhas.size();
  }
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
