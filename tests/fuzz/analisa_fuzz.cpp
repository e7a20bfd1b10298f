#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/relogio.h"
#include "data/QuvDataModule.h"
#include "declaration/QuvAnalise.h"
#include "declaration/layout.h"
#include "declaration/respostas_analise.h"

// libFuzzer target: any bytes as a declaration file, through loading
// (lines, record length, preparation) and the whole analysis with every
// question answered, on a database made once for the run.

namespace {

namespace fs = std::filesystem;

// A folder in memory when the system has one: the analysis commits to the
// database on every input.
fs::path PastaTemporaria() {
  std::error_code erro;
  fs::path base = fs::is_directory("/dev/shm", erro)
                      ? fs::path("/dev/shm")
                      : fs::temp_directory_path();
  return base / ("quvfuzz-" + std::to_string(getpid()));
}

struct Ambiente {
  fs::path pasta = PastaTemporaria();
  std::unique_ptr<quv::TDataMod> dados;
  quv::RespostasAnalise respostas;

  Ambiente() {
    fs::remove_all(pasta);
    fs::create_directories(pasta / "destino");
    dados = std::make_unique<quv::TDataMod>((pasta / "dados").string());
    quv::DefineHoje(quv::Data{15, 4, 2011});
    respostas.aceitarAvisos = true;
    respostas.converter = true;
    respostas.reclassificacoes["52116"] = "4711302";
    respostas.pastaGravacao = (pasta / "destino").string() + "/";
    respostas.substituir = true;
  }
  ~Ambiente() {
    dados.reset();
    std::error_code erro;
    fs::remove_all(pasta, erro);
  }
};

Ambiente& Base() {
  static Ambiente ambiente;
  return ambiente;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  Ambiente& ambiente = Base();
  std::string conteudo(reinterpret_cast<const char*>(bytes), tamanho);
  std::vector<std::string> brutas = quv::SeparaLinhas(conteudo);
  std::size_t tamanhoRegistro = quv::DecideTamanhoRegistro(brutas);
  std::vector<std::string> linhas = quv::PreparaLinhas(brutas, tamanhoRegistro);
  if (linhas.size() < 2) return 0;
  quv::LimpaResultadosAnalise(ambiente.dados->banco());
  quv::InteracaoRespostas interacao(ambiente.respostas, ambiente.dados->banco(),
                                    ambiente.dados->referencias());
  quv::ContextoAnalise contexto{*ambiente.dados, interacao, "032011", "545,00"};
  quv::AnalisaArquivo(linhas, tamanhoRegistro, contexto);
  return 0;
}
