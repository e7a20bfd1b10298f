#include "cli/ajuda.h"

#include <set>

#include "cli/opcoes_analise.h"

namespace quv::cli {

std::string AjudaGeral() {
  return "Uso: quvcli COMANDO [argumentos] [--dados PASTA]\n"
         "\n"
         "Comandos:\n"
         "  verificar-dv TIPO NUMERO   confere o d\xEDgito verificador de um "
         "CNPJ, CEI, CPF,\n"
         "                             PIS/PASEP ou a validade de um CEP\n"
         "  codigo TABELA CODIGO       mostra a descri\xE7\xE3o de um c\xF3"
         "digo de CBO, CNAE ou UF;\n"
         "                             com --lista ARQUIVO.pdf, grava a "
         "rela\xE7\xE3o da tabela\n"
         "  analisar ARQUIVO [op\xE7\xF5" "es]  analisa um arquivo DOVRA ou "
         "ACERTO; se correto,\n"
         "                             pode grav\xE1-lo com o registro Z; o "
         "recibo e as\n"
         "                             rela\xE7\xF5" "es de erros e "
         "ocorr\xEAncias saem em PDF\n"
         "                             (--responsavel e as demais op\xE7\xF5"
         "es do respons\xE1vel\n"
         "                             respondem \xE0 confirma\xE7\xE3o do "
         "contato)\n"
         "  parametros [op\xE7\xF5" "es]      mostra ou altera a compet\xEAncia, o "
         "sal\xE1rio m\xEDnimo\n"
         "                             e os dados do declarante\n"
         "  copia-seguranca ARQUIVO    grava a C\xF3pia de Seguran\xE7" "a dos "
         "dados no arquivo\n"
         "  restaurar ARQUIVO          restaura os dados de uma C\xF3pia de "
         "Seguran\xE7" "a\n"
         "\n"
         "Op\xE7\xF5" "es gerais:\n"
         "  --dados PASTA   pasta dos dados (sen\xE3o QUV_DADOS, sen\xE3o a "
         "pasta Tabelas\n"
         "                  ao lado do programa)\n"
         "  --recuperar sim|nao   quando a pasta tem tabelas de uma "
         "vers\xE3o anterior\n"
         "                  do QUV: sim as importa, nao as apaga (sem a "
         "op\xE7\xE3o, o\n"
         "                  comando para com sa\xED" "da 3)\n"
         "  --help          esta ajuda; \"quvcli COMANDO --help\" explica "
         "um comando\n"
         "\n"
         "Situa\xE7\xE3o de sa\xED" "da: 0 correto, 1 resposta negativa (ou "
         "erros no arquivo),\n"
         "2 an\xE1lise interrompida, 3 uso incorreto.";
}

namespace {

std::string AjudaAnalisar() {
  return std::string("Uso: quvcli analisar ARQUIVO [op\xE7\xF5" "es]\n"
         "\n"
         "Analisa o arquivo como o Analisador do programa: confere a estrutura, "
         "cada\n"
         "registro e cada campo, lista os erros, os avisos a confirmar e as "
         "ocorr\xEAncias\n"
         "do Caso 6 e, quando o arquivo est\xE1 correto, pode grav\xE1-lo com o "
         "registro Z\n"
         "e o c\xF3" "digo de controle. As op\xE7\xF5" "es respondem \xE0s "
         "perguntas da an\xE1lise:\n"
         "\n") +
         "  --competencia MMAAAA     compet\xEAncia em vigor nesta an\xE1lise "
         "(sen\xE3o a cadastrada)\n"
         "  --salario VALOR          sal\xE1rio m\xEDnimo em reais, como "
         "1.518,00 ou 1518\n"
         "                           (sen\xE3o o cadastrado)\n" +
         AjudaOpcoesAnalise() +
         "  --json                   mostra o resultado como um objeto JSON\n"
         "  --recibo ARQUIVO.pdf     grava em PDF o Recibo de Gera\xE7\xE3o "
         "do arquivo gravado\n"
         "  --relatorio-erros ARQUIVO.pdf   grava em PDF a rela\xE7\xE3o "
         "dos erros encontrados\n"
         "  --relatorio-ocorrencias ARQUIVO.pdf   grava em PDF as "
         "ocorr\xEAncias do Caso 6\n"
         "\n"
         "Os PDF s\xE3o gravados ao fim da an\xE1lise. Sem conte\xFA"
         "do (arquivo n\xE3o gravado, sem\n"
         "erros, sem ocorr\xEAncias), o PDF n\xE3o \xE9 gravado e um "
         "aviso vai para a sa\xED" "da de\n"
         "erros; uma falha ao gravar um PDF tamb\xE9m vai para a sa\xED"
         "da de erros e n\xE3o\n"
         "muda a situa\xE7\xE3o de sa\xED" "da, que \xE9 a da "
         "an\xE1lise.\n"
         "\n"
         "Sa\xED" "da: 0 arquivo correto (e gravado, se pedido), 1 arquivo com "
         "erros,\n"
         "2 an\xE1lise interrompida, 3 uso incorreto, arquivo ileg\xEDvel ou "
         "PDF\n"
         "indispon\xEDvel nesta compila\xE7\xE3o.";
}

std::string AjudaParametros() {
  return "Uso: quvcli parametros [op\xE7\xF5" "es]\n"
         "\n"
         "Sem op\xE7\xF5" "es, mostra os par\xE2metros gravados e o declarante. "
         "Com elas,\n"
         "altera-os como a janela \"Atualizar Par\xE2metros\": os campos "
         "n\xE3o informados\n"
         "ficam como est\xE3o, cada campo passa pela mesma cr\xEDtica e o "
         "primeiro recusado\n"
         "mostra a mensagem e encerra com sa\xED" "da 1.\n"
         "\n"
         "  --competencia MM/AAAA   compet\xEAncia em vigor\n"
         "  --salario VALOR         sal\xE1rio m\xEDnimo em reais, como 1.518,00 "
         "ou 1518\n"
         "  --tipo 1|2              tipo do identificador: 1 CNPJ, 2 CEI\n"
         "  --identificador N       CNPJ (14 d\xEDgitos) ou CEI (12)\n"
         "  --razao-social T        --endereco T\n"
         "  --cep N                 --uf UF\n"
         "  --ddd N                 --telefone N         --ramal N "
         "(opcional)\n"
         "  --cpf N                 CPF do contato (opcional)\n"
         "  --contato T             --email T\n"
         "  --sim                   responde Sim \xE0 pergunta sobre a "
         "compet\xEAncia sem\n"
         "                          arquivo gerado (sem ela, N\xE3o)\n"
         "\n"
         "Sa\xED" "da: 0 gravado (ou mostrado), 1 campo recusado ou resposta "
         "N\xE3o,\n"
         "3 uso incorreto.";
}

std::string AjudaCopiaSeguranca() {
  return "Uso: quvcli copia-seguranca ARQUIVO [--sim]\n"
         "\n"
         "Grava no ARQUIVO (um zip, como backup.quv) a C\xF3pia de "
         "Seguran\xE7" "a do declarante,\n"
         "dos estabelecimentos, estoques, movimenta\xE7\xF5" "es, acertos e "
         "da numera\xE7\xE3o.\n"
         "Um arquivo j\xE1 existente s\xF3 \xE9 substitu\xED" "do com --sim, e "
         "apenas quando a nova\n"
         "c\xF3pia fica completa.\n"
         "\n"
         "Sa\xED" "da: 0 c\xF3pia gravada, 1 caminho inv\xE1lido, arquivo "
         "mantido ou erro,\n"
         "3 uso incorreto.";
}

std::string AjudaRestaurar() {
  return "Uso: quvcli restaurar ARQUIVO\n"
         "\n"
         "Substitui os dados pelos da C\xF3pia de Seguran\xE7" "a do ARQUIVO, "
         "numa s\xF3 transa\xE7\xE3o:\n"
         "uma restaura\xE7\xE3o que falha deixa os dados como estavam. Uma "
         "c\xF3pia de vers\xE3o\n"
         "anterior \xE9 atualizada; uma de vers\xE3o posterior \xE9 recusada.\n"
         "\n"
         "Sa\xED" "da: 0 c\xF3pia restaurada, 1 caminho inv\xE1lido ou erro, "
         "3 uso incorreto.";
}

}  // namespace

std::string AjudaComando(const std::string& comando) {
  if (comando == "verificar-dv")
    return "Uso: quvcli verificar-dv cnpj|cei|cpf|pis|cep NUMERO\n"
           "\n"
           "Confere o n\xFAmero como a ferramenta \"Verificar DV\" do "
           "programa: retira\n"
           "pontos, barras e h\xED" "fens, completa com zeros \xE0 esquerda e "
           "aplica a regra do\n"
           "campo. Uma resposta negativa traz o n\xFAmero e a mensagem "
           "da regra.\n"
           "\n"
           "Sa\xED" "da: 0 quando o d\xEDgito est\xE1 correto (ou o CEP "
           "existe), 1 quando n\xE3o.";
  if (comando == "codigo")
    return "Uso: quvcli codigo cbo|cnae|uf CODIGO\n"
           "     quvcli codigo cbo|cnae|uf [INICIO] --lista ARQUIVO.pdf\n"
           "\n"
           "Mostra a descri\xE7\xE3o do c\xF3" "digo na tabela da CBO 2002, "
           "da CNAE 2.0 ou das\n"
           "unidades da federa\xE7\xE3o. Com --lista, grava em PDF a "
           "rela\xE7\xE3o da tabela, como a\n"
           "impress\xE3o da janela de consulta: todos os c\xF3" "digos, ou "
           "s\xF3 os que come\xE7" "am por\n"
           "INICIO (os c\xF3" "digos CNAE desativados nunca s\xE3o "
           "listados).\n"
           "\n"
           "Sa\xED" "da: 0 quando o c\xF3" "digo existe (ou a lista foi "
           "gravada), 1 quando n\xE3o\n"
           "(nenhum c\xF3" "digo a listar, ou o PDF n\xE3o p\xF4" "de ser "
           "gravado), 3 uso incorreto\n"
           "ou PDF indispon\xEDvel nesta compila\xE7\xE3o.";
  if (comando == "analisar") return AjudaAnalisar();
  if (comando == "parametros") return AjudaParametros();
  if (comando == "copia-seguranca") return AjudaCopiaSeguranca();
  if (comando == "restaurar") return AjudaRestaurar();
  return AjudaGeral();
}

bool OpcaoTemValor(const std::string& opcao) {
  static const std::set<std::string> comValor = {
      "dados",  "recuperar",     "competencia",  "salario",
      "tipo",   "identificador", "razao-social", "endereco",
      "cep",    "uf",            "ddd",          "telefone",
      "ramal",  "cpf",           "email",        "recibo",
      "relatorio-erros", "relatorio-ocorrencias", "lista"};
  if (OpcaoDeAnaliseTemValor(opcao)) return true;
  return comValor.count(opcao) > 0;
}

}  // namespace quv::cli
