#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "base/relogio.h"
#include "data/QuvDataModule.h"
#include "extrato/extrato_carga.h"
#include "extrato/extrato_registros.h"
#include "pasta_fuzz.h"

// libFuzzer target: any bytes as a deciphered extract text, whose CRC is
// checked and whose records are then loaded into the extract tables of a
// scratch database whatever the CRC said. Besides memory errors, a load
// that fails and still changes the tables counts as a crash.

namespace {

struct Ambiente {
  PastaFuzz pasta;
  std::unique_ptr<quv::TDataMod> dados;

  Ambiente() {
    quv::DefineHoje(quv::Data{15, 4, 2011});
    dados =
        std::make_unique<quv::TDataMod>((pasta.caminho() / "dados").string());
  }
};

Ambiente& Base() {
  static Ambiente ambiente;
  return ambiente;
}

std::int64_t Linhas(quv::Banco& banco) {
  return banco
      .Escalar(
          "SELECT (SELECT COUNT(*) FROM TabAutorExtrato) + (SELECT COUNT(*) "
          "FROM TabEstabExtrato) + (SELECT COUNT(*) FROM TabDovraExtrato) + "
          "(SELECT COUNT(*) FROM TabAcertoExtrato)")
      .value_or(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  quv::Banco& banco = Base().dados->banco();
  const std::string_view texto(reinterpret_cast<const char*>(bytes), tamanho);
  const std::vector<std::string_view> linhas = quv::LinhasExtrato(texto);
  quv::ConfereCRCExtrato(linhas);
  const std::int64_t antes = Linhas(banco);
  if (!quv::CarregaTabelasExtrato(banco, linhas).empty() &&
      Linhas(banco) != antes)
    std::abort();
  return 0;
}
