#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/banco_teste.h"

namespace quv::teste {

struct SaidaCli {
  int status = -1;
  std::string saida;  // standard output, UTF-8
  std::string erro;   // standard error, UTF-8
};

// Environment variables set for the child only: name and value.
using Ambiente = std::vector<std::pair<std::string, std::string>>;

// Who runs quvcli.
enum class Usuario {
  Atual,
  // An ordinary user even when the tests run as root, so that the
  // permissions of files and folders apply to the command.
  SemPrivilegios,
};

// A data folder that no command has dated yet (QuvD00.DataCad blank), for
// tests that run quvcli at a QUV_HOJE earlier than the day the model
// database was built: the first command's day becomes its last access.
class BaseSemAcesso : public BaseTemporaria {
 public:
  BaseSemAcesso();
};

// Runs quvcli with the arguments on the data folder of `base` (unless the
// arguments name one with --dados), with the variables of `ambiente` added
// to its environment.
SaidaCli RodaQuvcli(const BaseTemporaria& base,
                    const std::vector<std::string>& argumentos,
                    const Ambiente& ambiente = {},
                    Usuario usuario = Usuario::Atual);

// The same with another copy of the program, such as one installed apart.
SaidaCli RodaPrograma(const std::filesystem::path& programa,
                      const BaseTemporaria& base,
                      const std::vector<std::string>& argumentos,
                      const Ambiente& ambiente = {},
                      Usuario usuario = Usuario::Atual);

}  // namespace quv::teste
