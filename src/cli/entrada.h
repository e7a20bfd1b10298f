#pragma once

#include <optional>
#include <string>

#include "cli/comandos.h"

// Input of quvcli: the one reader of the command line, and the option
// values that arrive as UTF-8 and become the core's Windows-1252 here.

namespace quv::cli {

// The command line read: the command's name, its arguments and the folder
// of --dados.
struct LinhaDeComando {
  std::string comando;  // empty when no command was named
  Argumentos argumentos;
  std::optional<std::string> pastaDados;
  std::string erro;  // the usage error; empty when the line is sound
};

// Reads the arguments after the program's name. The first argument that
// is not an option (nor an option's value) names the command; options may
// stand before or after it ("--nome valor" or "--nome=valor"; flags hold
// ""). An option that takes a value may be given once: a second one is a
// usage error, except for the options that add to a list (--campo,
// --primeiro-dia, --reclassificar). A flag given twice is the flag.
LinhaDeComando LeLinhaDeComando(int argc, char** argv);

// The text of an option in Windows-1252; none when it holds a character
// Windows-1252 does not have, a control character (a line feed, a tab...)
// or bytes that are not UTF-8.
std::optional<std::string> TextoDaOpcao(const std::string& utf8);

// The refusal of such a value, naming the option ("--razao-social").
std::string RecusaTextoDaOpcao(const std::string& opcao);

}  // namespace quv::cli
