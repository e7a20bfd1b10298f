/*
 * Reads salaries typed in the Brazilian style into centavos, along with a reading outcome.
 * MensagemSalario turns a failed outcome into the text shown to the user. FormataSalario writes a
 * value with thousands dots, and SalarioArmazenado writes it without them. SalarioEmCentavos and
 * ExibeSalario run LeSalario on a text, falling back to 0 or to the text itself.
 */
#include "rules/salario.h"

#include <string_view>

#include "base/literal_cp1252.h"
#include "base/texto.h"

namespace quv {

namespace {

// Whole reais of R$ 999.999,99 take six digits.
constexpr std::size_t kDigitosReais = 6;

bool SoAlgarismos(std::string_view texto) {
  for (char c : texto)
    if (c < '0' || c > '9') return false;
  return true;
}

// Whole reais as digits only ("1234") or in groups of three after a first
// group of one to three digits ("1.234", "12.345.678").
bool ReaisValidos(std::string_view reais) {
  // "12.345.678" passes: first group "12", then ".345" and ".678". "1.23" fails because its last
  // group is short.
  std::size_t ponto = reais.find('.');
  if (ponto == std::string_view::npos)
    return !reais.empty() && SoAlgarismos(reais);
  if (ponto == 0 || ponto > 3 || !SoAlgarismos(reais.substr(0, ponto)))
    return false;
  for (std::string_view resto = reais.substr(ponto); !resto.empty();
       resto.remove_prefix(4))
    if (resto.size() < 4 || resto[0] != '.' ||
        !SoAlgarismos(resto.substr(1, 3)))
      return false;
  return true;
}

// Without a ",", a single "." followed by one or two characters at the end
// separates the decimals: three would group thousands.
bool PontoDecimal(std::string_view texto) {
  // "1518.5" counts as decimals, while "1.518" does not and is read as thousands.
  std::size_t ponto = texto.find('.');
  if (ponto == std::string_view::npos ||
      texto.find('.', ponto + 1) != std::string_view::npos)
    return false;
  std::size_t depois = texto.size() - ponto - 1;
  return depois == 1 || depois == 2;
}

Salario Leitura(LeituraSalario leitura) { return {leitura, 0}; }

// The centavos of at most two decimal digits: "5" is 50, "05" is 5.
long long CentavosDe(std::string_view decimais) {
  long long centavos = 0;
  for (std::size_t i = 0; i < 2; ++i)
    centavos = centavos * 10 + (i < decimais.size() ? decimais[i] - '0' : 0);
  return centavos;
}

}  // namespace

Salario LeSalario(std::string_view texto) {
  const std::string_view limpo = Aparado(texto);
  if (limpo.empty()) return Leitura(LeituraSalario::Vazia);
  std::string_view reais = limpo, decimais;
  std::size_t separador = limpo.find(',');
  // A "," always separates the decimals. Only without one can a single "." do so: "1518.50" gives
  // reais "1518" and decimals "50".
  if (separador == std::string_view::npos && PontoDecimal(limpo))
    separador = limpo.find('.');
  if (separador != std::string_view::npos) {
    reais = limpo.substr(0, separador);
    decimais = limpo.substr(separador + 1);
    // ",5" reads as 50 centavos and "5," as 500, but "," alone is refused.
    if ((reais.empty() && decimais.empty()) || !SoAlgarismos(decimais))
      return Leitura(LeituraSalario::Invalida);
  }
  if (!reais.empty() && !ReaisValidos(reais))
    return Leitura(LeituraSalario::Invalida);
  // Reais are checked first, so "1,234" gives CasasDemais rather than Invalida.
  if (decimais.size() > 2) return Leitura(LeituraSalario::CasasDemais);
  long long inteiros = 0;
  std::size_t digitos = 0;
  for (char c : reais) {
    // Dots and leading zeros are skipped, so "000.001" counts one digit. A seventh significant
    // digit stops the read before the sum can grow further.
    if (c == '.' || (c == '0' && digitos == 0)) continue;
    if (++digitos > kDigitosReais)
      return Leitura(LeituraSalario::AcimaDoMaximo);
    inteiros = inteiros * 10 + (c - '0');
  }
  long long centavos = inteiros * 100 + CentavosDe(decimais);
  // Compared in centavos against kSalarioMaximo.
  if (centavos > kSalarioMaximo) return Leitura(LeituraSalario::AcimaDoMaximo);
  return {LeituraSalario::Valida, centavos};
}

std::string MensagemSalario(LeituraSalario leitura) {
  switch (leitura) {
    case LeituraSalario::Valida:
    case LeituraSalario::Vazia:
      break;
    case LeituraSalario::Invalida:
      return "Salário inválido. Informe o valor em reais, como "_cp
             "1.518,00 ou 1518,00.";
    case LeituraSalario::CasasDemais:
      return "Informe o salário com no máximo duas casas decimais, "_cp
             "como 1.518,00.";
    case LeituraSalario::AcimaDoMaximo:
      return "Este valor não pode ser maior que R$ 999.999,99."_cp;
  }
  // Valida and Vazia have no message.
  return {};
}

std::string FormataSalario(long long centavos) {
  std::string reais = std::to_string(centavos / 100);
  std::string agrupado;
  for (std::size_t i = 0; i < reais.size(); ++i) {
    // A dot goes before each group of three counted from the right: 1234567 becomes "1.234.567".
    if (i > 0 && (reais.size() - i) % 3 == 0) agrupado += '.';
    agrupado += reais[i];
  }
  // Adding 100 and dropping the first character keeps two digits: 5 becomes "105", then "05".
  std::string fracao = std::to_string(100 + centavos % 100).substr(1);
  return agrupado + "," + fracao;
}

std::string SalarioArmazenado(long long centavos) {
  std::string fracao = std::to_string(100 + centavos % 100).substr(1);
  // 151800 becomes "1518,00", a form LeSalario reads back.
  return std::to_string(centavos / 100) + "," + fracao;
}

long long SalarioEmCentavos(std::string_view texto) {
  Salario salario = LeSalario(texto);
  // Every reading other than Valida, the empty one included, gives 0.
  return salario.leitura == LeituraSalario::Valida ? salario.centavos : 0;
}

std::string ExibeSalario(const std::string& armazenado) {
  Salario salario = LeSalario(armazenado);
  // Text that cannot be read is shown as stored, passed through Apara.
  if (salario.leitura != LeituraSalario::Valida) return Apara(armazenado);
  return FormataSalario(salario.centavos);
}

}  // namespace quv
