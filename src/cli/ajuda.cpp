#include "cli/ajuda.h"

#include <set>

namespace quv::cli {

std::string AjudaGeral() {
  return "Uso: quvcli COMANDO [argumentos] [--dados PASTA]\n"
         "\n"
         "Comandos:\n"
         "  verificar-dv TIPO NUMERO   confere o d\xEDgito verificador de um "
         "CNPJ, CEI, CPF,\n"
         "                             PIS/PASEP ou a validade de um CEP\n"
         "  codigo TABELA CODIGO       mostra a descri\xE7\xE3o de um c\xF3"
         "digo de CBO, CNAE ou UF\n"
         "\n"
         "Op\xE7\xF5" "es gerais:\n"
         "  --dados PASTA   pasta dos dados (sen\xE3o QUV_DADOS, sen\xE3o a "
         "pasta Tabelas\n"
         "                  ao lado do programa)\n"
         "  --help          esta ajuda; \"quvcli COMANDO --help\" explica "
         "um comando\n"
         "\n"
         "Situa\xE7\xE3o de sa\xEDda: 0 correto, 1 resposta negativa, "
         "3 uso incorreto.";
}

std::string AjudaComando(const std::string& comando) {
  if (comando == "verificar-dv")
    return "Uso: quvcli verificar-dv cnpj|cei|cpf|pis|cep NUMERO\n"
           "\n"
           "Confere o n\xFAmero como a ferramenta \"Verificar DV\" do "
           "programa: retira\n"
           "pontos, barras e h\xEDfens, completa com zeros \xE0 esquerda e "
           "aplica a regra do\n"
           "campo. Uma resposta negativa traz o n\xFAmero e a mensagem "
           "da regra.\n"
           "\n"
           "Sa\xEDda: 0 quando o d\xEDgito est\xE1 correto (ou o CEP "
           "existe), 1 quando n\xE3o.";
  if (comando == "codigo")
    return "Uso: quvcli codigo cbo|cnae|uf CODIGO\n"
           "\n"
           "Mostra a descri\xE7\xE3o do c\xF3" "digo na tabela da CBO 2002, "
           "da CNAE 2.0 ou das\n"
           "unidades da federa\xE7\xE3o.\n"
           "\n"
           "Sa\xEDda: 0 quando o c\xF3" "digo existe, 1 quando n\xE3o.";
  return AjudaGeral();
}

bool OpcaoTemValor(const std::string& opcao) {
  static const std::set<std::string> comValor = {"dados"};
  return comValor.count(opcao) > 0;
}

}  // namespace quv::cli
