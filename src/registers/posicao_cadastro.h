#pragma once

#include <string>

// Where a register window opens: the establishment and, in the movement
// and correction registers, the row of a PIS/PASEP. Empty: as usual.

namespace quv {

struct PosicaoCadastro {
  std::string tipo;           // "1" CNPJ or "2" CEI
  std::string identificador;  // as stored
  std::string pis;            // the row to select, when given

  bool Vazia() const { return identificador.empty(); }
};

}  // namespace quv
