/*
 * Dispatches quvcli's command line. Executa reads the line once and answers help and usage errors
 * before any folder is touched. It then finds the command in kComandos by exact name, takes the
 * folder's opening options and runs the command through ExecutaComando, which turns exceptions
 * into exit statuses. Argumentos reads the options multimap that LeLinhaDeComando filled.
 */
#include "cli/comandos.h"

#include <functional>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "cli/ajuda.h"
#include "cli/base.h"
#include "cli/cmd_extrato.h"
#include "cli/entrada.h"
#include "cli/saida.h"
#include "data/QuvDataModule.h"
#include "data/erros_banco.h"

namespace quv::cli {

namespace {

using FuncaoComando =
    std::function<int(const Argumentos&, const PastaDoComando&)>;

struct ComandoCli {
  const char* nome;
  FuncaoComando funcao;
};

// Executa compares names exactly, so a command here also needs its declaration in comandos.h; a
// name missing from the table is reported as unknown.
const ComandoCli kComandos[] = {
    {"verificar-dv", VerificarDV},
    {"codigo", Codigo},
    {"analisar", Analisar},
    {"gerar", Gerar},
    {"pendencias", PendenciasDoMes},
    {"converter-acerto", ConverterAcerto},
    {"unificar", Unificar},
    {"parametros", Parametros},
    {"copia-seguranca", CopiaSeguranca},
    {"restaurar", Restaurar},
    {"estabelecimentos", Estabelecimentos},
    {"estabelecimento", Estabelecimento},
    {"movimento", Movimento},
    {"acerto", Acerto},
    {"consultar", Consultar},
    {"corrigir", Corrigir},
    {"extrato", Extrato},
    {"verificar-base", VerificarBase},
    // Movement reports.
    {"relatorio", Relatorios},
};

// Runs the command; a database failure that its own messages do not cover
// is told in the program's words.
int ExecutaComando(const ComandoCli& comando, const Argumentos& argumentos,
                   const PastaDoComando& pastaDados) {
  try {
    return comando.funcao(argumentos, pastaDados);
  } catch (const ComandoEncerrado& falha) {
    return falha.saida;
  } catch (const ErroBanco& erro) {
    EscreveErro(MensagemErroBanco(erro, pastaDados.caminho));
    return kSaidaDadosIndisponiveis;
  } catch (...) {
    // Whatever else escaped the command ends it with a message, never an
    // abort.
    EscreveErro(kMensagemErroInesperado);
    return kSaidaInterrompida;
  }
}

}  // namespace

std::string Argumentos::Valor(const std::string& nome) const {
  auto it = opcoes.find(nome);
  // Flags also hold an empty value, so only Tem tells an absent option from a flag.
  return it == opcoes.end() ? std::string() : it->second;
}

std::vector<std::string> Argumentos::Valores(const std::string& nome) const {
  std::vector<std::string> valores;
  auto [inicio, fim] = opcoes.equal_range(nome);
  // Equal keys keep their insertion order in a multimap, so the list follows the command line.
  for (auto it = inicio; it != fim; ++it) valores.push_back(it->second);
  return valores;
}

int Executa(int argc, char** argv) {
  LinhaDeComando linha = LeLinhaDeComando(argc, argv);
  if (!linha.erro.empty()) return UsoErrado(linha.erro);
  // The ajuda command, or help with no command, prints the general help with success; no command
  // at all prints it on stderr as a usage error.
  if (linha.comando == "ajuda" ||
      (linha.comando.empty() && linha.argumentos.ajuda)) {
    Escreve(AjudaGeral());
    return kSaidaOk;
  }
  if (linha.comando.empty()) {
    EscreveErro(AjudaGeral());
    return kSaidaUsoErrado;
  }
  for (const auto& comando : kComandos) {
    if (linha.comando != comando.nome) continue;
    PastaDoComando pasta;
    pasta.caminho = PastaDados(linha.pastaDados.value_or(""));
    // The folder's opening options are taken before --help is seen, so their error wins over the
    // command's help.
    if (std::string erro = TomaOpcoesAbertura(linha.argumentos, pasta);
        !erro.empty())
      return UsoErrado(erro);
    if (linha.argumentos.ajuda) {
      Escreve(AjudaComando(linha.comando));
      return kSaidaOk;
    }
    return ExecutaComando(comando, linha.argumentos, pasta);
  }
  return UsoErrado("Comando desconhecido: " + linha.comando + ".");
}

}  // namespace quv::cli
