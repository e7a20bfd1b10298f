/*
 * Reads the program's arguments into a LinhaComandoQuv and turns that into output and an exit
 * status. LeLinhaComando checks for help over all the arguments first, then walks them for
 * "--dados", with PastaDoArgumento consuming a separate value when there is one.
 * RespondeLinhaComando prints the usage or the refusal and answers a status only when the program
 * must not go on to open.
 */
#include "app/linha_comando.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace {

// The folder stays empty in a refusal; only `pedido` and `erro` are set.
LinhaComandoQuv Recusa(std::string erro) {
  LinhaComandoQuv linha;
  linha.pedido = PedidoLinhaComando::UsoErrado;
  linha.erro = std::move(erro);
  return linha;
}

bool PedeAjuda(const std::vector<std::string>& argumentos) {
  // Help wins wherever it appears, even as the value of "--dados": {"--dados", "-h"} asks for the
  // usage.
  return std::any_of(
      argumentos.begin(), argumentos.end(),
      [](const std::string& a) { return a == "--help" || a == "-h"; });
}

// The folder of the "--dados" argument at `i`, moving `i` past its value;
// "" when the folder is missing, nothing when the argument is another one.
std::optional<std::string> PastaDoArgumento(
    const std::vector<std::string>& argumentos, std::size_t& i) {
  const std::string& argumento = argumentos[i];
  // "--dados=" is eight characters, so "--dados=/q" gives "/q" and "--dados=" alone gives "",
  // which the caller refuses.
  if (argumento.rfind("--dados=", 0) == 0) return argumento.substr(8);
  if (argumento != "--dados") return std::nullopt;
  // The separate form moves `i` onto its value, so the caller's ++i skips it: for {"--dados",
  // "/q"}, i goes 0 → 1 here and the loop ends at 2. A trailing "--dados" gives "".
  return ++i < argumentos.size() ? argumentos[i] : std::string();
}

}  // namespace

LinhaComandoQuv LeLinhaComando(const std::vector<std::string>& argumentos,
                               OutrosArgumentos outros) {
  LinhaComandoQuv linha;
  if (PedeAjuda(argumentos)) {
    linha.pedido = PedidoLinhaComando::Ajuda;
    return linha;
  }
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    auto pasta = PastaDoArgumento(argumentos, i);
    if (!pasta) {
      // Ignorar lets the first pass skip Qt's own options; Recusar ends at the first unknown
      // argument.
      if (outros == OutrosArgumentos::Recusar)
        return Recusa("Argumento desconhecido: " + argumentos[i]);
      continue;
    }
    if (pasta->empty()) return Recusa("--dados precisa do nome de uma pasta.");
    // A non-empty folder marks "--dados" as already given; empty values were refused just above,
    // so this test cannot miss a second one.
    if (!linha.pasta.empty())
      return Recusa("--dados foi dada mais de uma vez.");
    linha.pasta = *pasta;
  }
  return linha;
}

std::string UsoQuv() {
  return "Uso: quv [--dados PASTA]\n"
         "\n"
         "Abre o QUV, o programa da declaração mensal de admissões e\n"
         "desligamentos (DOVRA). Os mesmos trabalhos sem janelas: "
         "\"quvcli --help\".\n"
         "\n"
         "Opções:\n"
         "  --dados PASTA  pasta dos dados; uma pasta nova recebe uma base "
         "nova\n"
         "  --help, -h     mostra esta ajuda e termina\n"
         "\n"
         "Variáveis de ambiente:\n"
         "  QUV_DADOS   pasta dos dados quando --dados não é dada; senão, "
         "no programa\n"
         "              instalado, $XDG_DATA_HOME/quv (~/.local/share/quv), "
         "e fora da\n"
         "              instalação a pasta Tabelas ao lado do programa\n"
         "  QUV_CONFIG  arquivo de configuração; senão, no programa "
         "instalado,\n"
         "              $XDG_CONFIG_HOME/quv/quv.ini (~/.config/quv/quv.ini), "
         "e fora\n"
         "              da instalação quv.ini ao lado do programa (o modelo\n"
         "              comentado é quv.ini.exemplo)\n"
         "  QUV_HOJE    data de hoje (dd/mm/aaaa), para testes e "
         "demonstrações\n"
         "\n"
         "Situação de saída: 0 correto, 1 o programa não pôde abrir ou "
         "continuar,\n"
         "3 uso incorreto.\n";
}

std::optional<int> RespondeLinhaComando(const LinhaComandoQuv& linha,
                                        std::ostream& saida,
                                        std::ostream& erro) {
  // Ajuda answers 0, UsoErrado kSaidaUsoErradoQuv (3), and Abrir nothing, so the caller goes on.
  switch (linha.pedido) {
    case PedidoLinhaComando::Ajuda:
      saida << UsoQuv();
      return 0;
    case PedidoLinhaComando::UsoErrado:
      erro << "quv: " << linha.erro
           << "\nUse \"quv --help\" para ver como usar o programa.\n";
      return kSaidaUsoErradoQuv;
    case PedidoLinhaComando::Abrir:
      break;
  }
  return std::nullopt;
}
