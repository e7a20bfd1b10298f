#pragma once

#include <string>

// Fictitious but valid values for the measurement data: identifiers with
// their check digits, employee names and a cycle of movement types.

namespace quv::bench {

// The number zero-filled on the left to `largura` digits.
std::string Digitos(long long numero, int largura);

// The CNPJ of a head office whose root is `raiz` (eight digits).
std::string CNPJ(long raiz);

// A valid CPF for each `numero`.
std::string CPF(long numero);

// The PIS/PASEP of the n-th employee; each n has its own valid number.
std::string PIS(long n);

// The n-th employee's name: first name and two surnames.
std::string NomeEmpregado(long n);

// The movement type of the n-th movement: a realistic cycle with a little
// more admissions than dismissals, the usual kinds most often.
std::string TipoMovimento(long n);

// Whether a movement type is an admission.
bool Admissao(const std::string& tipo);

}  // namespace quv::bench
