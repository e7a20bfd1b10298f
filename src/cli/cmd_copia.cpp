/*
 * Backs up the data module to one archive named on the command line, and restores it from one.
 * Both commands check their arguments with ConfereUso before AbreDados, and both run the backup
 * module with a terminal interaction and a ProgressoMudo. Saida then turns the module's result
 * into an exit status.
 */
#include <initializer_list>
#include <string>

#include "backup/copia_seguranca.h"
#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/interacao_terminal.h"
#include "cli/saida.h"

namespace quv::cli {

namespace {

// The usage error of the arguments of a command taking one archive and
// the options in `aceitas`; empty when they are right.
std::string ConfereUso(const Argumentos& argumentos, const std::string& comando,
                       std::initializer_list<const char*> aceitas) {
  if (argumentos.posicionais.size() != 1)
    return "Informe o arquivo: quvcli " + comando + " ARQUIVO.";
  for (const auto& [nome, valor] : argumentos.opcoes) {
    bool conhecida = false;
    // An option is accepted only when it equals one of aceitas; restaurar passes none, so any
    // option is refused for it.
    for (const char* aceita : aceitas) conhecida |= nome == aceita;
    if (!conhecida) return "Opção desconhecida: --"_cp + nome + ".";
  }
  return {};
}

int Saida(ResultadoCopia resultado) {
  // Any result other than Concluida gives kSaidaNegativa.
  return resultado == ResultadoCopia::Concluida ? kSaidaOk : kSaidaNegativa;
}

}  // namespace

int CopiaSeguranca(const Argumentos& argumentos,
                   const PastaDoComando& pastaDados) {
  if (auto erro = ConfereUso(argumentos, "copia-seguranca", {"sim"});
      !erro.empty())
    return UsoErrado(erro);
  auto dados = AbreDados(pastaDados);
  // Whether --sim was given goes to the interaction together with the option's name.
  InteracaoTerminal interacao(argumentos.Tem("sim"), "--sim");
  ProgressoMudo progresso;
  return Saida(GeraCopiaSeguranca(*dados, argumentos.posicionais[0], interacao,
                                  progresso));
}

int Restaurar(const Argumentos& argumentos, const PastaDoComando& pastaDados) {
  if (auto erro = ConfereUso(argumentos, "restaurar", {}); !erro.empty())
    return UsoErrado(erro);
  auto dados = AbreDados(pastaDados);
  // restaurar accepts no --sim, so the interaction always gets false.
  InteracaoTerminal interacao(false, "--sim");
  ProgressoMudo progresso;
  // The restore also receives the system parameters read from the open database.
  ParametrosSistema parametros = CarregaParametros(dados->banco());
  return Saida(RestauraCopiaSeguranca(*dados, argumentos.posicionais[0],
                                      parametros, interacao, progresso));
}

}  // namespace quv::cli
