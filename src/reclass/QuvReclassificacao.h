#pragma once

#include <optional>
#include <string>

#include "data/banco.h"

// The remembered reclassifications of establishments from an old CNAE 1.x
// class to a CNAE 2.0 subclass (QUVESTABCNAE).

namespace quv {

// The CNAE 2.0 code remembered for an establishment and old class.
std::optional<std::string> BuscaReclassificacao(
    Banco& banco, const std::string& tipo, const std::string& identificador,
    const std::string& cnae11);

// Deletes the establishment's first remembered row (made for another old
// class), if any.
void ApagaPrimeiraReclassificacao(Banco& banco, const std::string& tipo,
                                  const std::string& identificador);

// Stores a reclassification in one transaction: a new row numbered from
// TABELAS, or the new code in the row the establishment already holds for
// that old class, so saving the same choice twice keeps one row.
void GravaReclassificacao(Banco& banco, const std::string& tipo,
                          const std::string& identificador,
                          const std::string& cnae11, const std::string& cnae20);

}  // namespace quv
