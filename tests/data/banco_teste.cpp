#include "data/banco_teste.h"

#include <unistd.h>

#include <atomic>
#include <functional>

#include "data/carga_referencias.h"
#include "data/catalogo.h"

namespace quv::teste {

namespace {

namespace fs = std::filesystem;

// A new database is built once and copied for each test, since loading the
// reference tables takes most of the creation time. The copy is kept in the
// build folder under a name that changes with the schema and the data.
fs::path NomeModelo() {
  std::string chave = std::to_string(VersaoReferenciasEmbutidas());
  for (const auto& tabela : Catalogo()) chave += DDLTabela(tabela);
  return fs::path(QUV_PASTA_TESTES) /
         ("modelo-" + std::to_string(std::hash<std::string>{}(chave)) +
          ".sqlite3");
}

}  // namespace

const fs::path& BaseModelo() {
  static const fs::path modelo = [] {
    fs::path destino = NomeModelo();
    if (fs::exists(destino)) return destino;
    fs::path pasta =
        fs::temp_directory_path() / ("quvmodelo-" + std::to_string(getpid()));
    fs::remove_all(pasta);
    {  // The new database, closed before its file is copied.
      TDataMod criada(pasta.string());
    }
    fs::path provisorio = destino;
    provisorio += "." + std::to_string(getpid());
    fs::copy_file(pasta / kArquivoBanco, provisorio);
    fs::rename(provisorio, destino);
    fs::remove_all(pasta);
    return destino;
  }();
  return modelo;
}

BaseTemporaria::BaseTemporaria() {
  static std::atomic<int> contador{0};
  pasta_ = fs::temp_directory_path() / ("quvteste-" + std::to_string(getpid()) +
                                        "-" + std::to_string(contador++));
  fs::remove_all(pasta_);
  fs::create_directories(pasta_);
  fs::copy_file(BaseModelo(), pasta_ / kArquivoBanco);
  dados_ = std::make_unique<TDataMod>(pasta_.string());
}

BaseTemporaria::~BaseTemporaria() {
  dados_.reset();
  fs::remove_all(pasta_);
}

}  // namespace quv::teste
