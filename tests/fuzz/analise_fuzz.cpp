/*
 * Runs one fuzz input through the declaration reader and the full analysis, against an environment
 * built once per process. The environment holds a scratch folder, a database inside it and a set
 * of answers that accept warnings, convert and overwrite. Each input clears the previous analysis
 * results before analysing, so inputs do not see each other's results.
 */
#include "analise_fuzz.h"

#include <memory>
#include <sstream>
#include <vector>

#include "base/relogio.h"
#include "data/QuvDataModule.h"
#include "declaration/analise/QuvAnalise.h"
#include "declaration/analise/respostas_analise.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/leitura_arquivo.h"
#include "declaration/layout/linhas_arquivo.h"
#include "pasta_fuzz.h"

namespace {

// The answers make every question resolve without a user: warnings accepted, conversion done, CNAE
// 52116 reclassified to 4711302, output written under `destino`, existing files replaced.
struct Ambiente {
  PastaFuzz pasta;
  std::unique_ptr<quv::TDataMod> dados;
  quv::RespostasAnalise respostas;

  Ambiente() {
    std::filesystem::create_directories(pasta.caminho() / "destino");
    dados =
        std::make_unique<quv::TDataMod>((pasta.caminho() / "dados").string());
    // A fixed current date keeps date-dependent checks the same from input to input.
    quv::DefineHoje(quv::Data{15, 4, 2011});
    respostas.aceitarAvisos = true;
    respostas.converter = true;
    respostas.reclassificacoes["52116"] = "4711302";
    // The trailing slash lets the path be used as a folder prefix.
    respostas.pastaGravacao = (pasta.caminho() / "destino").string() + "/";
    respostas.substituir = true;
  }
  // The database closes before its folder goes.
  ~Ambiente() { dados.reset(); }
};

Ambiente& Base() {
  // Built on the first input and kept for the process, so the database is opened only once.
  static Ambiente ambiente;
  return ambiente;
}

}  // namespace

void AnalisaConteudo(const std::string& conteudo) {
  Ambiente& ambiente = Base();
  std::istringstream entrada(conteudo);
  quv::LeituraDeclaracao leitura = quv::LeDeclaracao(entrada);
  // Input the reader cannot read ends here, without analysis.
  if (!leitura.Lida()) return;
  // The record length is read before `leitura` is moved into `linhas`.
  std::size_t tamanhoRegistro = leitura.tamanhoRegistro;
  quv::LinhasArquivo linhas(std::move(leitura), tamanhoRegistro);
  quv::LimpaResultadosAnalise(ambiente.dados->banco());
  quv::InteracaoRespostas interacao(ambiente.respostas, ambiente.dados->banco(),
                                    ambiente.dados->referencias());
  // The competência and value are fixed for every input.
  quv::ContextoAnalise contexto{*ambiente.dados, interacao, "032011", "545,00"};
  quv::AnalisaArquivo(linhas, tamanhoRegistro, contexto);
}
