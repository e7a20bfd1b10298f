/*
 * Applies display masks. AplicaMascara walks the mask once, copying its literal characters and
 * filling each placeholder with the next value character, or a blank once the value runs out. The
 * Formata functions are fixed masks over it, and IdentificacaoEstabelecimento picks the CNPJ or
 * CEI mask by type.
 */
#include "rules/mascaras.h"

namespace quv {

std::string AplicaMascara(std::string_view valor, std::string_view mascara) {
  std::string saida;
  std::size_t proximo = 0;
  for (char m : mascara) {
    // Value characters beyond the placeholders are dropped. "123" in "####-####" gives "123 -
    // ".
    if (m == '#' || m == '0' || m == '9')
      saida += proximo < valor.size() ? valor[proximo++] : ' ';
    else
      saida += m;
  }
  return saida;
}

std::string FormataCNPJ(std::string_view cnpj14) {
  return AplicaMascara(cnpj14, "##.###.###/####-##");
}

std::string FormataCEI(std::string_view cei12) {
  return AplicaMascara(cei12, "#####.#####-##");
}

std::string FormataCPF(std::string_view cpf11) {
  return AplicaMascara(cpf11, "###.###.###-##");
}

std::string FormataPIS(std::string_view pis11) {
  return AplicaMascara(pis11, "###.#####.##-#");
}

std::string FormataCEP(std::string_view cep8) {
  return AplicaMascara(cep8, "#####-###");
}

std::string FormataTelefone(std::string_view telefone8) {
  return AplicaMascara(telefone8, "####-####");
}

std::string IdentificacaoEstabelecimento(std::string_view tipo,
                                         std::string_view identificador) {
  if (tipo == "1") return "CNPJ: " + FormataCNPJ(identificador);
  // Any type other than "1" is shown as CEI, skipping the two leading characters. A value of two
  // characters or fewer shows only blanks.
  return "CEI: " + FormataCEI(identificador.size() > 2 ? identificador.substr(2)
                                                       : std::string_view());
}

}  // namespace quv
