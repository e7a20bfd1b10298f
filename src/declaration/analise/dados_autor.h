#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/declarante.h"
#include "declaration/layout/layout.h"

// The choice between the program's declarant and the file's record A (or
// its contact and record Z), without the window: the items both groups
// show, already formatted as the dialog shows them.

namespace quv {

// One line of both groups: its caption, the program's value and the file's.
struct ItemComparacao {
  std::string legenda;
  std::string aplicativo;
  std::string arquivo;
};

// Identifier (by its type, "CNPJ: " or "CEI: " and formatted), razão
// social, address, CEP, UF, DDD in brackets and telephone of the declarant
// and of record A.
std::vector<ItemComparacao> ComparaAutor(const Declarante& aplicativo,
                                         const RegistroA& arquivo);

// Contact and e-mail of the declarant and of record Z (its first "$" read as
// "@", in lower case), and for records of 240 characters the CPF, shown only
// when filled (the file's only when not zero).
std::vector<ItemComparacao> ComparaContato(std::size_t tamanho,
                                           const Declarante& aplicativo,
                                           const RegistroZ& arquivo);

}  // namespace quv
