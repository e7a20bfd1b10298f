#pragma once

#include <string>
#include <string_view>

// Check digits of the Brazilian identifiers (CNPJ, CEI, CPF, PIS/PASEP) and
// the identifier rules built on them, which answer 0 or an error number of
// the message table.

namespace quv {

// True when the last two of the 14 digits are the CNPJ check digits. A text
// of another length or with a non-digit answers false.
bool DVCNPJValido(std::string_view cnpj);

// True when the last of the 12 digits is the CEI check digit. A text of
// another length or with a non-digit answers false.
bool DVCEIValido(std::string_view cei);

// True when the last two of the 11 digits are the CPF check digits. A text
// of another length or with a non-digit answers false.
bool DVCPFValido(std::string_view cpf);

// True when the first three digits lie in an issued PIS/PASEP range
// (100-108, 120-166, 169-299, except 267 and 268).
bool PrefixoPISValido(std::string_view pis);

// True when the 11th of 11 digits is the PIS/PASEP check digit; `dv` gets
// the computed digit as text ("0" to "10", and "10" is never valid). A text
// of another length or with a non-digit answers false with an empty `dv`.
bool DVPISValido(std::string_view pis, std::string& dv);

// Rule of a CNPJ (`tipo` "1") or CEI (`tipo` "2", stored as "00" + 12
// digits) in a 14-character field: 0, 22, 23, 24, 25, 144 or 200. In a
// movement or correction record (`tipoRegistro` "C" or "X") an otherwise
// valid identifier of another establishment than its B record gives 27.
int CriticaIdentificacao(std::string_view identificador,
                         std::string_view tipoRegistro, std::string_view tipo,
                         std::string_view identificadorEstab,
                         std::string_view tipoEstab);

// Rule of an optional CPF: 0 (also when blank or zero), 222, 223 or 224.
int CriticaCPF(std::string_view cpf);

// Rule of a PIS/PASEP of a movement ("C"), a correction ("X") or another
// record: 0, 60, 61, 62, 63, 64, 65 or 149; a zero PIS/PASEP of a first-job
// movement gives 405 and increments `contadorZerados`.
int CriticaPISPASEP(std::string_view pis, std::string_view tipoMov,
                    std::string_view tipoRegistro, int& contadorZerados);

}  // namespace quv
