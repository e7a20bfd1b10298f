#include "rules/mascaras.h"

namespace quv {

std::string AplicaMascara(const std::string& valor, const std::string& mascara) {
  std::string saida;
  std::size_t proximo = 0;
  for (char m : mascara) {
    if (m == '#' || m == '0' || m == '9')
      saida += proximo < valor.size() ? valor[proximo++] : ' ';
    else
      saida += m;
  }
  return saida;
}

std::string FormataCNPJ(const std::string& cnpj14) {
  return AplicaMascara(cnpj14, "##.###.###/####-##");
}

std::string FormataCEI(const std::string& cei12) {
  return AplicaMascara(cei12, "#####.#####-##");
}

std::string FormataCPF(const std::string& cpf11) {
  return AplicaMascara(cpf11, "###.###.###-##");
}

std::string FormataPIS(const std::string& pis11) {
  return AplicaMascara(pis11, "###.#####.##-#");
}

std::string FormataCEP(const std::string& cep8) {
  return AplicaMascara(cep8, "#####-###");
}

std::string FormataTelefone(const std::string& telefone8) {
  return AplicaMascara(telefone8, "####-####");
}

std::string IdentificacaoEstabelecimento(const std::string& tipo,
                                         const std::string& identificador) {
  if (tipo == "1") return "CNPJ: " + FormataCNPJ(identificador);
  return "CEI: " +
         FormataCEI(identificador.size() > 2 ? identificador.substr(2) : "");
}

}  // namespace quv
