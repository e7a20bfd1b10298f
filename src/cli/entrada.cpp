#include "cli/entrada.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv::cli {

std::optional<std::string> TextoDaOpcao(const std::string& utf8) {
  std::optional<std::string> texto = Utf8ParaCp1252Exato(utf8);
  if (!texto || TemCaractereControle(*texto)) return std::nullopt;
  return texto;
}

std::string RecusaTextoDaOpcao(const std::string& opcao) {
  return "O valor de "_cp + opcao +
         " tem um caractere que o campo não aceita: uma quebra de linha, "_cp
         "tabulação ou outro caractere de controle, ou um caractere que o "_cp
         "arquivo DOVRA não representa. Corrija o valor."_cp;
}

}  // namespace quv::cli
