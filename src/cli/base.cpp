#include "cli/base.h"

#include "cli/saida.h"
#include "rules/cp1252.h"

namespace quv::cli {

std::unique_ptr<TDataMod> AbreDados(const std::string& pasta) {
  try {
    return std::make_unique<TDataMod>(pasta);
  } catch (const ErroBanco& erro) {
    EscreveErro("Erro na abertura da base de dados em " + pasta + ": " +
                Utf8ParaCp1252(erro.what()));
    return nullptr;
  }
}

}  // namespace quv::cli
