#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backup/copia_seguranca.h"
#include "backup/copia_seguranca_tabelas.h"
#include "base/relogio.h"
#include "data/QuvDataModule.h"
#include "data/abertura.h"
#include "data/banco.h"

// libFuzzer target: any bytes as a backup archive, whose tables replace
// those of a scratch database (the restore's step with the database
// closed; the reopening that follows it is the start-up's own) in a private
// folder made once for the run under the system's temporary folder and
// removed at the end (tools/fuzz.sh points that at a folder of its own,
// removed even when a crash ends the run). Besides memory errors, a restore
// that leaves one of the six tables without a column of the catalogue
// counts as a crash.

namespace {

namespace fs = std::filesystem;

// What the restore takes from one archive at most: small enough that a run
// of many inputs stays light on memory and disk.
constexpr std::uint64_t kLimite = std::uint64_t{16} << 20;

// Answers No to every question and shows nothing.
class InteracaoMuda : public quv::Interacao {
 public:
  void Mensagem(quv::TipoMensagem, const std::string&) override {}
  bool Pergunta(const std::string&) override { return false; }
  void Foca(const std::string&) override {}
  bool SelecionaDiretorio(const std::string&, const std::string&,
                          std::string& pasta) override {
    pasta.clear();
    return false;
  }
  bool ConsultaCodigoDescricao(const quv::ConsultaCodigo&,
                               std::string& codigo) override {
    codigo.clear();
    return false;
  }
};

struct Ambiente {
  fs::path pasta;
  std::unique_ptr<quv::TDataMod> dados;
  InteracaoMuda interacao;

  Ambiente() {
    std::string modelo =
        (fs::temp_directory_path() / "quvfuzz-copia-XXXXXX").string();
    if (mkdtemp(modelo.data()) == nullptr) abort();
    pasta = modelo;
    quv::DefineHoje(quv::Data{15, 4, 2011});
    dados = std::make_unique<quv::TDataMod>((pasta / "dados").string());
    if (!quv::AbreBase(*dados, interacao) || !quv::FechaBase(*dados)) abort();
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

// Every column of the catalogue is still in each of the six tables.
void ConfereTabelas(const std::string& arquivoBanco) {
  quv::Banco banco(arquivoBanco);
  for (const quv::TabelaCopia& copia : quv::TabelasCopia()) {
    std::string colunas;
    for (const quv::Coluna& coluna : copia.tabela->colunas)
      colunas += (colunas.empty() ? "\"" : ", \"") + coluna.nome + "\"";
    quv::Comando(banco, "SELECT " + colunas + " FROM \"" + copia.tabela->nome +
                            "\" LIMIT 1");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  Ambiente& ambiente = Base();
  const fs::path arquivo = ambiente.pasta / "entrada.quv";
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes),
             static_cast<std::streamsize>(tamanho));
  quv::ProgressoMudo progresso;
  quv::RestauraTabelas(*ambiente.dados, arquivo.string(), progresso, kLimite);
  try {
    ConfereTabelas((ambiente.pasta / "dados" / quv::kArquivoBanco).string());
  } catch (const quv::ErroBanco&) {
    abort();
  }
  return 0;
}
