/*
 * Answers quvcli codigo. ConfereUso checks the arguments and settles a Pedido before the data
 * folder is opened; Codigo then checks the table name, opens the data and gets the rows from
 * Linhas. The rows go to EscreveLinhas as text or JSON, or to GravaLista as a PDF. An empty result
 * ends with kSaidaNegativa; under --json its notice goes through EscreveErro so that the written
 * output stays the JSON object alone.
 */
#include <iostream>
#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/entrada.h"
#include "cli/json.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "params/parametros_sistema.h"
#include "registers/tabela_consulta.h"
#include "reports/relatorio_cod_desc.h"
#include "rules/consulta_codigo.h"

// quvcli codigo: the code lookups of the program — one code's description,
// the search of the lookup windows by code and description, their printed
// list and the CBO codes a movement may not use.

namespace quv::cli {

namespace {

// What the command was asked for.
enum class Pedido { Codigo, Busca, Lista, NaoPermitidos };

// The rows as text, one "CODIGO  DESCRICAO" a line, or as JSON.
void EscreveLinhas(const FatosConsulta& fatos,
                   const std::vector<LinhaConsulta>& linhas, bool json) {
  // As text, each code is padded with spaces to 7 characters so the descriptions line up, and each
  // description passes through Apara.
  if (!json) {
    for (const LinhaConsulta& linha : linhas)
      Escreve(PreencheDireita(linha.codigo, ' ', 7) + "  " +
              Apara(linha.descricao));
    return;
  }
  EscritorJson escritor;
  escritor.AbreObjeto();
  escritor.Chave("tabela");
  escritor.Texto(fatos.nome);
  escritor.Chave("codigos");
  escritor.AbreLista();
  for (const LinhaConsulta& linha : linhas) {
    escritor.AbreObjeto();
    escritor.Chave("codigo");
    // Codes and descriptions are converted from CP1252 to UTF-8 only here, for JSON; the table
    // name fatos.nome is written without conversion.
    escritor.Texto(Cp1252ParaUtf8(linha.codigo));
    escritor.Chave("descricao");
    escritor.Texto(Cp1252ParaUtf8(Apara(linha.descricao)));
    escritor.FechaObjeto();
  }
  escritor.FechaLista();
  escritor.FechaObjeto();
  std::cout << escritor.Resultado() << '\n';
}

// --lista: the rows written as the lookup window prints them.
int GravaLista(const FatosConsulta& fatos,
               const std::vector<LinhaConsulta>& linhas,
               const std::string& caminho, Banco& banco) {
  // Only the system date and version are taken from the parameters, for the report's Emissao.
  ParametrosSistema parametros = CarregaParametros(banco);
  Relatorio relatorio =
      TRelCodDesc(linhas, "", fatos.tituloLista, "",
                  Emissao{parametros.DataSistema, parametros.Versao});
  // A PDF that cannot be written gives kSaidaNegativa, not a usage error.
  return GravaRelatorioPdf(relatorio, caminho) ? kSaidaOk : kSaidaNegativa;
}

// The usage error of the arguments; empty when they ask for `pedido`.
std::string ConfereUso(const Argumentos& argumentos, Pedido& pedido) {
  // Every option is checked against the four accepted names before any combination is judged, so
  // an unknown option is refused first.
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "lista" && nome != "descricao" && nome != "json" &&
        nome != "nao-permitidos")
      return "Opção desconhecida: --"_cp + nome + ".";
  const std::size_t quantidade = argumentos.posicionais.size();
  // Precedence when several options are given: --nao-permitidos, then --lista, then --descricao.
  // For example, --lista with --descricao is a Lista whose search also uses the description.
  pedido = argumentos.Tem("nao-permitidos") ? Pedido::NaoPermitidos
           : argumentos.Tem("lista")        ? Pedido::Lista
           : argumentos.Tem("descricao")    ? Pedido::Busca
                                            : Pedido::Codigo;
  // --nao-permitidos takes exactly the table name and refuses --lista and --descricao; --json is
  // allowed with it.
  if (pedido == Pedido::NaoPermitidos) {
    if (quantidade != 1 || argumentos.Tem("lista") ||
        argumentos.Tem("descricao"))
      return "Use quvcli codigo cbo --nao-permitidos [--json].";
    return {};
  }
  if (pedido == Pedido::Lista && argumentos.Tem("json"))
    return "A opção --json não vale com --lista, que grava um PDF."_cp;
  // TextoDaOpcao is checked even when --descricao is absent; Linhas later dereferences its result
  // without checking, relying on this test.
  if (!TextoDaOpcao(argumentos.Valor("descricao")))
    return RecusaTextoDaOpcao("--descricao");
  // Two positionals (table and code) fit any pedido. One positional (table only) fits Busca and
  // Lista, which then search from an empty start. Codigo with one positional, and any other count,
  // falls through to the error.
  if (quantidade == 2 || (pedido != Pedido::Codigo && quantidade == 1))
    return {};
  return "Informe a tabela e o código: quvcli codigo "_cp
         "cbo|cnae|uf CODIGO, ou busque com --descricao TEXTO.";
}

// Copies each row of the not-permitted CBO reference table, its flag included, into owned strings.
std::vector<LinhaConsulta> CBOsNaoPermitidos(const TDataMod& dados) {
  std::vector<LinhaConsulta> linhas;
  for (const CodigoDescricao& linha :
       dados.referencias().Linhas(TabelaCodigo::CboNaoPermitido))
    linhas.push_back({std::string(linha.codigo), std::string(linha.descricao),
                      std::string(linha.flag)});
  return linhas;
}

// The rows asked for: the codes not permitted, the one code (none when
// the table lacks it) or those the search by code and description finds.
std::vector<LinhaConsulta> Linhas(Pedido pedido, TabelaConsulta tabela,
                                  const Argumentos& argumentos,
                                  TDataMod& dados) {
  const std::vector<std::string>& posicionais = argumentos.posicionais;
  if (pedido == Pedido::NaoPermitidos) return CBOsNaoPermitidos(dados);
  // For Codigo, an absent code gives no rows, so Codigo reports it as not found. The row holds
  // CodigoDigitado's form of the typed code rather than the raw argument.
  if (pedido == Pedido::Codigo) {
    auto descricao =
        DescricaoDoCodigo(tabela, posicionais[1], dados.referencias());
    if (!descricao) return {};
    return {{CodigoDigitado(tabela, posicionais[1]), *descricao, ""}};
  }
  // Busca and Lista use the second positional, when given, as the starting code converted to
  // CP1252; with only the table given the start is empty.
  const std::string inicio = posicionais.size() == 2 ? posicionais[1] : "";
  return LinhasDaLista(dados.banco(), tabela, Utf8ParaCp1252(inicio),
                       *TextoDaOpcao(argumentos.Valor("descricao")));
}

}  // namespace

int Codigo(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  Pedido pedido = Pedido::Codigo;
  if (std::string erro = ConfereUso(argumentos, pedido); !erro.empty())
    return UsoErrado(erro);
  // posicionais[0] exists here because ConfereUso accepted only one or two positionals.
  auto tabela = TabelaDeConsulta(argumentos.posicionais[0]);
  if (!tabela)
    return UsoErrado("Tabela desconhecida: " + argumentos.posicionais[0] +
                     " (use cbo, cnae ou uf).");
  // Checked after the table lookup so that an unknown table gets its own message first.
  if (pedido == Pedido::NaoPermitidos && tabela != TabelaConsulta::Cbo)
    return UsoErrado("--nao-permitidos vale só para a tabela cbo."_cp);
  // RecusaOpcoesPdf is told that --lista is the PDF option; any refusal it answers is returned as
  // the exit status.
  if (auto recusa = RecusaOpcoesPdf(argumentos, {"lista"})) return *recusa;
  const FatosConsulta& fatos = Fatos(*tabela);
  const bool json = argumentos.Tem("json");
  // The data folder is opened only after every argument check has passed; AbreDados throws
  // ComandoEncerrado when the folder cannot be used.
  auto dados = AbreDados(pastaDados);
  const auto linhas = Linhas(pedido, *tabela, argumentos, *dados);
  if (linhas.empty()) {
    const std::string aviso = LegendaCodigo(*tabela) + " não encontrado."_cp;
    // With --json the object with an empty "codigos" list is still written and the notice goes to
    // EscreveErro; as text the notice is the only output.
    if (json) {
      EscreveLinhas(fatos, linhas, json);
      EscreveErro(aviso);
    } else {
      Escreve(aviso);
    }
    return kSaidaNegativa;
  }
  // Lista writes a PDF to the path given in --lista and prints no rows.
  if (pedido == Pedido::Lista)
    return GravaLista(fatos, linhas, argumentos.Valor("lista"), dados->banco());
  // A single code as text prints only its description; JSON output and searches print full rows.
  if (pedido == Pedido::Codigo && !json)
    Escreve(std::string(linhas.front().descricao));
  else
    EscreveLinhas(fatos, linhas, json);
  return kSaidaOk;
}

}  // namespace quv::cli
