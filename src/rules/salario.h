#pragma once

#include <string>
#include <string_view>

// The salary in reais as people in Brazil type and read it: "." groups the
// thousands and "," comes before the centavos. It is read into whole
// centavos, never a floating-point number, and always shown in one form,
// whatever the locale of the machine.

namespace quv {

// The largest salary a field takes, in centavos: R$ 999.999,99.
inline constexpr long long kSalarioMaximo = 99999999;

// What reading a typed salary found.
enum class LeituraSalario {
  Valida,
  Vazia,          // blank
  Invalida,       // not an amount in reais
  CasasDemais,    // more than two decimal places
  AcimaDoMaximo,  // above kSalarioMaximo
};

struct Salario {
  LeituraSalario leitura = LeituraSalario::Vazia;
  long long centavos = 0;  // the amount when the reading is Valida
};

// Reads a typed salary: "1000", "1.000", "1.000,00", "1000,5" and ",50"
// mean what they say. A "." followed by exactly three digits groups
// thousands; a "," separates at most two decimals; with no "," a single "."
// followed by one or two digits at the end is taken as the decimal
// separator ("545.5", "1.00" is one real). Anything else (blanks inside,
// a sign, "1.0000", "1,000.00") is Invalida.
Salario LeSalario(std::string_view texto);

// The message that refuses a reading; empty for Valida and Vazia, whose
// meaning depends on the field. Windows-1252.
std::string MensagemSalario(LeituraSalario leitura);

// The display form: "1.234,56", "0,50".
std::string FormataSalario(long long centavos);

// The form QuvD00.Salario keeps: "1234,56", no thousands separator.
std::string SalarioArmazenado(long long centavos);

// A stored or typed salary in centavos; 0 when it does not read as one.
long long SalarioEmCentavos(std::string_view texto);

// A stored salary in its display form; a text that does not read as a
// salary comes back trimmed, as it is.
std::string ExibeSalario(const std::string& armazenado);

}  // namespace quv
