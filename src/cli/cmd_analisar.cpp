/*
 * Runs the analysis of one declaration file named on the command line. The positional count and
 * the analysis options are checked first, then the path is probed for obvious problems, and only
 * then does PreparaAnalise set the analysis up. ExecutaAnalise runs it, loading the file's lines
 * through a callback.
 */
#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/execucao_analise.h"
#include "cli/saida.h"
#include "declaration/analise/QuvAnalise.h"
#include "params/parametros_sistema.h"

namespace quv::cli {

namespace {

namespace fs = std::filesystem;

// Why the file cannot be analysed, in one line; empty when it can be read.
std::string ProblemaDoArquivo(const std::string& arquivo) {
  const std::string caminho = Utf8ParaCp1252(arquivo);
  std::error_code falha;
  // The error_code overload of status does not throw, so a missing or unreadable path yields a
  // status that exists answers false for.
  fs::file_status estado = fs::status(arquivo, falha);
  if (!fs::exists(estado)) return "Arquivo não encontrado: "_cp + caminho + ".";
  if (fs::is_directory(estado))
    return caminho + " é uma pasta, não um arquivo."_cp;
  // A pipe is only opened by the analysis: a peek here would take its data.
  if (!fs::is_regular_file(estado)) return {};
  std::ifstream entrada(arquivo, std::ios::binary);
  // The peek forces a first read, so a file that opens but cannot be read sets badbit; an empty
  // file only sets eofbit and still passes.
  if (entrada) entrada.peek();
  if (!entrada.is_open() || entrada.bad())
    return "Não foi possível ler o arquivo "_cp + caminho + ".";
  return {};
}

}  // namespace

int Analisar(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  if (argumentos.posicionais.size() != 1)
    return UsoErrado(
        "Informe um arquivo: quvcli analisar ARQUIVO [opções]."_cp);
  OpcoesAnalise opcoes = LeOpcoesAnalise(argumentos);
  if (!opcoes.erro.empty()) return UsoErrado(opcoes.erro);
  const std::string& caminho = argumentos.posicionais[0];
  // The path is checked before the analysis is prepared, so a bad file ends as a usage error
  // before any later step runs.
  if (std::string problema = ProblemaDoArquivo(caminho); !problema.empty()) {
    EscreveErro(problema);
    return kSaidaUsoErrado;
  }
  AnaliseDoComando analise =
      PreparaAnalise(argumentos, std::move(opcoes), pastaDados);
  // The same linhas object is named both in the request to ExecutaAnalise and in the loader
  // callback that fills it.
  LinhasArquivo linhas;
  return ExecutaAnalise(analise, {caminho, std::nullopt, linhas, {}},
                        [&](ContextoAnalise& contexto) {
                          return CarregaArquivoAnalise(caminho, contexto,
                                                       linhas);
                        });
}

}  // namespace quv::cli
