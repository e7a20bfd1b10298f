/*
 * Reads argv into a LinhaDeComando in one pass: LeLinhaDeComando walks the arguments, LeOpcao
 * consumes each option and its value through the shared index and records it, and the first usage
 * error ends the walk. TextoDaOpcao and RecusaTextoDaOpcao turn an option's UTF-8 value into
 * Windows-1252 or word its refusal.
 */
#include "cli/entrada.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "cli/ajuda.h"

namespace quv::cli {

namespace {

// The options whose values add up to a list.
bool OpcaoDeLista(const std::string& nome) {
  return nome == "campo" || nome == "primeiro-dia" || nome == "reclassificar";
}

// Reads the option at argv[i] ("--nome valor" takes the next argument);
// answers the usage error, empty when none.
std::string LeOpcao(int argc, char** argv, int& i, LinhaDeComando& linha) {
  // substr(2) drops the "--"; with '=' the name ends at the first one, so "--campo=a=b" gives name
  // campo and value "a=b".
  std::string nome = std::string(argv[i]).substr(2), valor;
  const bool comIgual = nome.find('=') != std::string::npos;
  if (comIgual) {
    valor = nome.substr(nome.find('=') + 1);
    nome = nome.substr(0, nome.find('='));
  }
  const bool temValor = OpcaoTemValor(nome);
  // A flag written as --nome=x keeps x as its value; it is not refused here.
  if (temValor && !comIgual) {
    if (i + 1 >= argc) return "A opção --"_cp + nome + " precisa de um valor.";
    valor = argv[++i];
  }
  // --dados lives in pastaDados, not among the options, so its repetition is judged there.
  const bool repetida = nome == "dados" ? linha.pastaDados.has_value()
                                        : linha.argumentos.Tem(nome);
  if (repetida && temValor && !OpcaoDeLista(nome))
    return "A opção --"_cp + nome +
           " foi informada mais de uma vez; informe-a uma vez só."_cp;
  if (nome == "dados" && valor.empty())
    return "A opção --dados precisa do nome de uma pasta."_cp;
  if (nome == "dados")
    linha.pastaDados = valor;
  else if (!repetida || temValor)
    linha.argumentos.opcoes.emplace(nome, valor);
  return {};
}

}  // namespace

LinhaDeComando LeLinhaDeComando(int argc, char** argv) {
  LinhaDeComando linha;
  for (int i = 1; i < argc && linha.erro.empty(); ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h")
      linha.argumentos.ajuda = true;
    else if (arg.starts_with("--"))
      linha.erro = LeOpcao(argc, argv, i, linha);
    else if (linha.comando.empty())
      linha.comando = arg;
    else
      linha.argumentos.posicionais.push_back(arg);
  }
  return linha;
}

std::optional<std::string> TextoDaOpcao(const std::string& utf8) {
  std::optional<std::string> texto = Utf8ParaCp1252Exato(utf8);
  if (!texto || TemCaractereControle(*texto)) return std::nullopt;
  return texto;
}

std::string RecusaTextoDaOpcao(const std::string& opcao) {
  return "O valor de "_cp + opcao +
         " tem um caractere que o campo não aceita: uma quebra de linha, "_cp
         "tabulação ou outro caractere de controle, ou um caractere que o "_cp
         "arquivo DOVRA não representa. Corrija o valor."_cp;
}

}  // namespace quv::cli
