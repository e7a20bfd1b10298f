#include "cli/comandos.h"

#include <functional>
#include <optional>

#include "base/interacao.h"
#include "base/literal_cp1252.h"
#include "cli/ajuda.h"
#include "cli/base.h"
#include "cli/cmd_extrato.h"
#include "cli/saida.h"
#include "data/QuvDataModule.h"
#include "data/erros_banco.h"

namespace quv::cli {

namespace {

using FuncaoComando = std::function<int(const Argumentos&, const std::string&)>;

struct ComandoCli {
  const char* nome;
  FuncaoComando funcao;
};

const ComandoCli kComandos[] = {
    {"verificar-dv", VerificarDV},
    {"codigo", Codigo},
    {"analisar", Analisar},
    {"gerar", Gerar},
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
    // Movement reports.
    {"relatorio", Relatorios},
};

// Splits the arguments after the command; "--dados" is taken out as the
// data folder wherever it stands.
Argumentos LeArgumentos(int argc, char** argv, int inicio,
                        std::optional<std::string>& pastaDados,
                        std::string& erro) {
  Argumentos argumentos;
  for (int i = inicio; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      argumentos.ajuda = true;
    } else if (arg.rfind("--", 0) == 0) {
      std::string nome = arg.substr(2), valor;
      if (auto igual = nome.find('='); igual != std::string::npos) {
        valor = nome.substr(igual + 1);
        nome = nome.substr(0, igual);
      } else if (OpcaoTemValor(nome)) {
        if (i + 1 >= argc) {
          erro = "A opção --"_cp + nome + " precisa de um valor.";
          return argumentos;
        }
        valor = argv[++i];
      }
      if (nome == "dados" && valor.empty()) {
        erro = "A opção --dados precisa do nome de uma pasta."_cp;
        return argumentos;
      }
      if (nome == "dados")
        pastaDados = valor;
      else
        argumentos.opcoes.emplace(nome, valor);
    } else {
      argumentos.posicionais.push_back(arg);
    }
  }
  return argumentos;
}

// Runs the command; a database failure that its own messages do not cover
// is told in the program's words.
int ExecutaComando(const ComandoCli& comando, const Argumentos& argumentos,
                   const std::string& pastaDados) {
  try {
    return comando.funcao(argumentos, pastaDados);
  } catch (const ErroBanco& erro) {
    EscreveErro(MensagemErroBanco(erro, pastaDados));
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
  return it == opcoes.end() ? std::string() : it->second;
}

std::vector<std::string> Argumentos::Valores(const std::string& nome) const {
  std::vector<std::string> valores;
  auto [inicio, fim] = opcoes.equal_range(nome);
  for (auto it = inicio; it != fim; ++it) valores.push_back(it->second);
  return valores;
}

int Executa(int argc, char** argv) {
  if (argc < 2) {
    EscreveErro(AjudaGeral());
    return kSaidaUsoErrado;
  }
  std::string nome = argv[1];
  if (nome == "--help" || nome == "-h" || nome == "ajuda") {
    Escreve(AjudaGeral());
    return kSaidaOk;
  }
  for (const auto& comando : kComandos) {
    if (nome != comando.nome) continue;
    std::optional<std::string> pastaDados;
    std::string erro;
    Argumentos argumentos = LeArgumentos(argc, argv, 2, pastaDados, erro);
    if (!erro.empty()) return UsoErrado(erro);
    if (erro = TomaOpcaoRecuperar(argumentos); !erro.empty())
      return UsoErrado(erro);
    if (argumentos.ajuda) {
      Escreve(AjudaComando(nome));
      return kSaidaOk;
    }
    return ExecutaComando(comando, argumentos,
                          PastaDados(pastaDados.value_or("")));
  }
  return UsoErrado("Comando desconhecido: " + nome + ".");
}

}  // namespace quv::cli
