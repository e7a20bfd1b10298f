#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// quvcli: the headless twin of the program's commands. Each command parses
// its arguments, calls one core operation and maps the result to an exit
// status and a message.

namespace quv::cli {

inline constexpr int kSaidaOk = 0;
inline constexpr int kSaidaNegativa = 1;
inline constexpr int kSaidaInterrompida = 2;
inline constexpr int kSaidaUsoErrado = 3;
// The data folder cannot be used: the program is open on it, or its
// database is damaged, of a newer version, read-only or failing.
inline constexpr int kSaidaDadosIndisponiveis = 4;

// Arguments of a command: positional values after its name and options
// ("--nome valor" or "--nome=valor"; flags without a value hold ""). Only
// the options that add to a list come several times (LeLinhaDeComando
// refuses the others): Valor answers an option's value, Valores all of
// them in the order given.
struct Argumentos {
  std::vector<std::string> posicionais;
  std::multimap<std::string, std::string> opcoes;
  bool ajuda = false;

  bool Tem(const std::string& nome) const { return opcoes.count(nome) > 0; }
  std::string Valor(const std::string& nome) const;
  std::vector<std::string> Valores(const std::string& nome) const;
};

// A command's data folder and the answers its opening may need.
struct PastaDoComando {
  std::string caminho;
  std::optional<bool> recuperar;  // --recuperar sim|nao, when given
  bool confirmarData = false;     // --confirmar-data
};

// Runs the command named by the arguments; answers the process exit status.
int Executa(int argc, char** argv);

// The commands; each receives its own arguments and its data folder with
// the options of the folder's opening (--dados, --recuperar,
// --confirmar-data) taken out of them.
int VerificarDV(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Codigo(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Analisar(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Gerar(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Unificar(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int ConverterAcerto(const Argumentos& argumentos,
                    const PastaDoComando& pastaDados);
int Parametros(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int CopiaSeguranca(const Argumentos& argumentos,
                   const PastaDoComando& pastaDados);
int Restaurar(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Estabelecimentos(const Argumentos& argumentos,
                     const PastaDoComando& pastaDados);
int Estabelecimento(const Argumentos& argumentos,
                    const PastaDoComando& pastaDados);
int Movimento(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Acerto(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Consultar(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int Corrigir(const Argumentos& argumentos, const PastaDoComando& pastaDados);
int VerificarBase(const Argumentos& argumentos,
                  const PastaDoComando& pastaDados);
// quvcli pendencias: what blocks generating the month's file.
int PendenciasDoMes(const Argumentos& argumentos,
                    const PastaDoComando& pastaDados);

// quvcli relatorio: the movement reports of a file or of the register as
// PDF.
int Relatorios(const Argumentos& argumentos, const PastaDoComando& pastaDados);

}  // namespace quv::cli
