#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The arguments of the desktop program: "quv [--dados PASTA]" and "--help".
// Qt's own options (-platform, -style, ...) are taken by Qt before these
// are read.

// What the arguments ask the program to do.
enum class PedidoLinhaComando { Abrir, Ajuda, UsoErrado };

struct LinhaComandoQuv {
  PedidoLinhaComando pedido = PedidoLinhaComando::Abrir;
  // The folder given with --dados; empty when none was given.
  std::string pasta;
  // Why the arguments were refused (UTF-8), for UsoErrado.
  std::string erro;
};

// What to do with an argument that is not the program's: Qt's options are
// still among the arguments before the application object takes them.
enum class OutrosArgumentos { Ignorar, Recusar };

// Exit status of the program for bad usage, as quvcli's.
inline constexpr int kSaidaUsoErradoQuv = 3;

// Reads the arguments that follow the program's name. "--help" or "-h"
// anywhere asks for the usage; "--dados" needs a non-empty folder (also as
// "--dados=PASTA"), given once; any other argument is ignored or refused
// as bad usage, as `outros` says.
LinhaComandoQuv LeLinhaComando(const std::vector<std::string>& argumentos,
                               OutrosArgumentos outros);

// The usage text printed by "quv --help" (UTF-8).
std::string UsoQuv();

// Prints the usage to `saida` or the refusal to `erro`; answers the exit
// status, or nothing when the program goes on to open.
std::optional<int> RespondeLinhaComando(const LinhaComandoQuv& linha,
                                        std::ostream& saida,
                                        std::ostream& erro);
