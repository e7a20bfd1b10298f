/*
 * Runs the extrato command: it checks the arguments, loads the extract archive into the extract
 * tables with the configured key, and reads the authorized party and its establishments back from
 * the database. It then optionally writes PDF pages and prints a text list or JSON. Marcas builds
 * a map from each establishment's numReg to whether its pages are printed, and GravaPaginas hands
 * that map to PreparaExtrato. The page count starts at -1 and stays -1 unless pages were written,
 * so EscreveJson leaves out "paginas" when no PDF was produced.
 */
#include "cli/cmd_extrato.h"

#include <iostream>
#include <map>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/json.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "extrato/extrato.h"
#include "extrato/extrato_consulta.h"
#include "extrato/extrato_paginas.h"
#include "extrato/modelo_extrato.h"
#include "params/configuracao.h"

namespace quv::cli {

namespace {

// The key of "TIPO:IDENTIFICADOR": type "1" with 14 digits, or type "2"
// with 12 digits (or 14 starting "00"); false for anything else.
bool LeChaveEstab(const std::string& texto, std::string& tipo,
                  std::string& identificador) {
  // Both halves are trimmed before checking. For example, " 2 : 123456789012 " gives type "2" and
  // 12 digits, which are padded to "00123456789012" and accepted. "2:12345678901234" is refused
  // because its 14 digits do not start with "00".
  std::string_view antes, depois;
  if (!DivideTexto(texto, ":", antes, depois)) return false;
  tipo = Apara(antes);
  identificador = Apara(depois);
  if (!SoDigitos(identificador)) return false;
  if (tipo == "1") return identificador.size() == 14;
  if (tipo != "2") return false;
  if (identificador.size() == 12) identificador = "00" + identificador;
  return identificador.size() == 14 && identificador.starts_with("00");
}

// The marks of --estabelecimentos (every establishment without it);
// answers the usage message, empty when all were found.
std::string Marcas(Banco& banco, const Argumentos& argumentos,
                   const std::vector<EstabExtrato>& estabs,
                   std::map<std::int64_t, bool>& marcas) {
  // Every loaded establishment is preset to the same mark. Without the option all are printed;
  // with it all start unmarked and only the listed ones are switched on.
  const bool todos = !argumentos.Tem("estabelecimentos");
  for (const EstabExtrato& estab : estabs) marcas[estab.numReg] = todos;
  if (todos) return {};
  std::string lista = argumentos.Valor("estabelecimentos");
  std::size_t inicio = 0;
  // The test uses <= so the text after the last comma is also read. Once the final item is done,
  // inicio becomes size + 1 and the loop stops.
  while (inicio <= lista.size()) {
    // find gives npos when no comma remains, and the min clamps it to the end so substr takes the
    // rest of the list.
    std::size_t virgula = std::min(lista.find(',', inicio), lista.size());
    std::string tipo, identificador;
    if (!LeChaveEstab(lista.substr(inicio, virgula - inicio), tipo,
                      identificador))
      return "--estabelecimentos: use TIPO:IDENTIFICADOR,... (1:CNPJ de 14 "
             "dígitos ou 2:CEI de 12)"_cp;
    // A result of 0 is treated as "no such establishment in the loaded extract". The whole option
    // is rejected on the first unknown key.
    std::int64_t numReg = LocalizaEstabExtrato(banco, tipo, identificador);
    if (numReg == 0)
      return kMensagemEstabNaoExiste + (": " + tipo + ":" + identificador);
    // A key listed twice only sets the same mark again.
    marcas[numReg] = true;
    inicio = virgula + 1;
  }
  return {};
}

void EscreveLista(const AutorExtrato& autor,
                  const std::vector<EstabExtrato>& estabs) {
  // Type "1" of the file is shown as DOVRA and any other value as ACERTO, the same rule
  // EscreveJson uses.
  Escreve("Extrato " + std::string(autor.tpArq == "1" ? "DOVRA" : "ACERTO") +
          " - Mês de Referência: "_cp + MesReferenciaExtrato(autor.cpt));
  Escreve("Autorizada: " +
          TextoItemExtrato(autor.tpIdent, autor.identificador, autor.razao));
  for (const EstabExtrato& estab : estabs)
    Escreve("  " +
            TextoItemExtrato(estab.tipo, estab.identificador, estab.razao));
  Escreve("Listados: " + std::to_string(estabs.size()));
}

void EscreveJson(const AutorExtrato& autor,
                 const std::vector<EstabExtrato>& estabs, int paginas) {
  EscritorJson json;
  // Each text value is converted from Windows-1252 to UTF-8 before it goes into the JSON.
  auto texto = [&](const char* chave, const std::string& valor) {
    json.Chave(chave);
    json.Texto(Cp1252ParaUtf8(valor));
  };
  // Writes one party as an object, with its raw fields and the same joined text the plain listing
  // prints.
  auto parte = [&](const std::string& tipo, const std::string& identificador,
                   const std::string& razao) {
    json.AbreObjeto();
    texto("tipo", tipo);
    texto("identificador", identificador);
    texto("razaoSocial", razao);
    texto("texto", TextoItemExtrato(tipo, identificador, razao));
    json.FechaObjeto();
  };
  json.AbreObjeto();
  texto("extrato", autor.tpArq == "1" ? "DOVRA" : "ACERTO");
  texto("competencia", autor.cpt);
  texto("mesReferencia", MesReferenciaExtrato(autor.cpt));
  json.Chave("autorizada");
  parte(autor.tpIdent, autor.identificador, autor.razao);
  json.Chave("estabelecimentos");
  json.AbreLista();
  for (const EstabExtrato& e : estabs) parte(e.tipo, e.identificador, e.razao);
  json.FechaLista();
  // paginas is -1 when --pdf was not given, so the key appears only after pages were written.
  if (paginas >= 0) {
    json.Chave("paginas");
    json.Numero(paginas);
  }
  json.FechaObjeto();
  std::cout << json.Resultado() << "\n";
}

// Writes the pages of the marked establishments; answers the exit status
// and the number of pages written.
int GravaPaginas(Banco& banco, const Argumentos& argumentos,
                 const std::map<std::int64_t, bool>& marcas, int& paginas) {
  Relatorio relatorio;
  // The steps run in order: prepare the report from the marks, refuse an empty report, then write
  // the file. paginas is set only when all three succeed.
  if (!PreparaExtrato(banco, marcas, relatorio)) {
    EscreveErro(kMensagemProblemasExtrato);
    return kSaidaNegativa;
  }
  if (relatorio.paginas.empty()) {
    EscreveErro(kMensagemSemExtrato);
    return kSaidaNegativa;
  }
  // A failed write returns the negative status without a message here.
  if (!GravaRelatorioPdf(relatorio, argumentos.Valor("pdf")))
    return kSaidaNegativa;
  paginas = static_cast<int>(relatorio.paginas.size());
  return kSaidaOk;
}

}  // namespace

// Only these two options consume the next argument; --json is a bare flag.
bool OpcaoDoExtratoTemValor(const std::string& opcao) {
  return opcao == "pdf" || opcao == "estabelecimentos";
}

int Extrato(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  // Argument checks run before the configuration is read or the data folder is opened, so usage
  // errors touch nothing.
  if (argumentos.posicionais.size() != 1)
    return UsoErrado("Informe um arquivo de extrato (.zip).");
  if (argumentos.Tem("estabelecimentos") && !argumentos.Tem("pdf"))
    return UsoErrado("--estabelecimentos escolhe as páginas de --pdf."_cp);
  if (auto recusa = RecusaOpcoesPdf(argumentos, {"pdf"})) return *recusa;
  const Configuracao configuracao = CarregaConfiguracao();
  // A missing or invalid key only prints a warning, and loading still goes ahead with it.
  if (!configuracao.chaveExtrato)
    EscreveErro(
        "A chave do extrato (chave_extrato) falta ou é inválida no "_cp
        "arquivo de configuração "_cp +
        Utf8ParaCp1252(ArquivoConfiguracao()) + ".");
  auto dados = AbreDados(pastaDados);
  Banco& banco = dados->banco();
  ResultadoExtrato resultado = ExtratoCarregaArquivo(
      banco, argumentos.posicionais.front(), configuracao.chaveExtrato);
  // Messages are printed before the load result is checked, so warnings also show when the load
  // succeeded.
  for (const std::string& mensagem : resultado.mensagens) EscreveErro(mensagem);
  if (!resultado.Carregado()) return kSaidaInterrompida;
  AutorExtrato autor;
  LeAutorExtrato(banco, autor);
  const std::vector<EstabExtrato> estabs = LeEstabsExtrato(banco);
  int paginas = -1;
  if (argumentos.Tem("pdf")) {
    std::map<std::int64_t, bool> marcas;
    // Marks need the establishments just loaded from the file, which is why this runs after the
    // load.
    if (std::string erro = Marcas(banco, argumentos, estabs, marcas);
        !erro.empty())
      return UsoErrado(erro);
    if (int saida = GravaPaginas(banco, argumentos, marcas, paginas);
        saida != kSaidaOk)
      return saida;
  }
  if (argumentos.Tem("json"))
    EscreveJson(autor, estabs, paginas);
  else
    EscreveLista(autor, estabs);
  return kSaidaOk;
}

// The exit codes listed here are the kSaida constants returned by Extrato and the shared helpers.
std::string AjudaExtrato() {
  return "Uso: quvcli extrato ARQUIVO.zip [--pdf SAIDA.pdf]\n"
         "         [--estabelecimentos TIPO:ID,...] [--json]\n"
         "\n"
         "Lê o extrato devolvido pelo registro (o arquivo .zip com o membro\n"_cp
         "NOME.QuvCr), confere o CRC, carrega-o nas tabelas do extrato e "
         "lista a\n"
         "autorizada e os estabelecimentos. A chave de decifração vem da "_cp
         "linha\n"_cp
         "chave_extrato=SENHA,MULTKEY,ADDKEY do arquivo de configuração "_cp
         "(quv.ini ou\n"
         "QUV_CONFIG).\n"
         "\n"
         "  --pdf SAIDA.pdf            grava as páginas do extrato\n"_cp
         "  --estabelecimentos T:ID,...  só as páginas destes "_cp
         "estabelecimentos\n"
         "                             (1:CNPJ de 14 dígitos ou 2:CEI de 12)\n"_cp
         "  --json                     a saída em JSON\n"_cp
         "\n"
         "Saída: 0 extrato lido (e páginas gravadas), 1 nenhum extrato a "_cp
         "imprimir\n"
         "ou PDF não gravado, 2 o extrato não pôde ser lido, 3 uso "_cp
         "incorreto, 4 pasta\n"
         "de dados indisponível."_cp;
}

}  // namespace quv::cli
