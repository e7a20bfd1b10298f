#include "rules/digitos.h"

#include <array>
#include <cstddef>

#include "base/texto.h"
#include "rules/avisos_regras.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

// Error numbers of the identifier rules (keys of the message table).
constexpr int kIdentNaoNumerico = 22;
constexpr int kIdentVazioOuZero = 23;
constexpr int kIdentDigitoErrado = 24;
constexpr int kIdentComSeparador = 25;
constexpr int kIdentOutroEstab = 27;
constexpr int kCNPJRaizOuFilialInvalida = 144;
constexpr int kCEISemZeros = 200;
constexpr int kCPFComSeparador = 222;
constexpr int kCPFNaoNumerico = 223;
constexpr int kCPFDigitoErrado = 224;
constexpr int kPISZeradoSemPrimeiroEmprego = 60;
constexpr int kPISPrefixoInvalido = 63;
constexpr int kPISDigitoErrado = 64;
constexpr int kPISZeradoEmAcerto = 65;

constexpr int kPrimeiroEmprego = 10;

int Digito(std::string_view texto, std::size_t posicao) {
  return texto[posicao] - '0';
}

// Sum of the digits from the left, each times its weight.
template <std::size_t N>
int SomaPonderada(std::string_view texto, const std::array<int, N>& pesos) {
  int soma = 0;
  for (std::size_t i = 0; i < N; ++i) soma += Digito(texto, i) * pesos[i];
  return soma;
}

bool DigitosDeTamanho(std::string_view texto, std::size_t tamanho) {
  return texto.size() == tamanho && SoDigitos(texto);
}

// (10 * s) mod 11, with 10 taken as 0.
int DigitoModulo11(int soma) {
  int digito = (10 * soma) % 11;
  return digito == 10 ? 0 : digito;
}

bool ComecaCom(std::string_view texto, std::string_view prefixo) {
  return texto.compare(0, prefixo.size(), prefixo) == 0;
}

int CriticaCNPJ(std::string_view cnpj) {
  if (ComecaCom(cnpj, "99999999")) return kCNPJRaizOuFilialInvalida;
  if (cnpj.size() >= 12 && cnpj.compare(8, 4, "0000") == 0)
    return kCNPJRaizOuFilialInvalida;
  return DVCNPJValido(cnpj) ? 0 : kIdentDigitoErrado;
}

int CriticaCEI(std::string_view identificador) {
  if (!ComecaCom(identificador, "00")) return kCEISemZeros;
  return DVCEIValido(identificador.substr(2)) ? 0 : kIdentDigitoErrado;
}

// True when a + b and c + d are the same text.
bool MesmaJuncao(std::string_view a, std::string_view b, std::string_view c,
                 std::string_view d) {
  if (a.size() + b.size() != c.size() + d.size()) return false;
  auto caractere = [](std::string_view x, std::string_view y, std::size_t i) {
    return i < x.size() ? x[i] : y[i - x.size()];
  };
  for (std::size_t i = 0; i < a.size() + b.size(); ++i)
    if (caractere(a, b, i) != caractere(c, d, i)) return false;
  return true;
}

// The check digit the first ten of eleven digits call for (10 when none
// fits), for a text known to be digits; -1 when it is not eleven long.
int DigitoCalculadoDosDigitos(std::string_view pis) {
  if (pis.size() != 11) return -1;
  static constexpr std::array<int, 10> kPesos = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  return (10 * SomaPonderada(pis, kPesos)) % 11;
}

// The same for any text: -1 when it is not eleven digits.
int DigitoCalculadoPIS(std::string_view pis) {
  return SoDigitos(pis) ? DigitoCalculadoDosDigitos(pis) : -1;
}

// The first three digits of a PIS/PASEP known to be digits lie in the
// ranges of those in use.
bool PrefixoDosDigitosValido(std::string_view pis) {
  if (pis.size() < 3) return false;
  const long long p = ValorDosDigitos(pis.substr(0, 3));
  const bool emFaixa = (p >= 100 && p <= 108) || (p >= 120 && p <= 166) ||
                       (p >= 169 && p <= 299);
  return emFaixa && p != 267 && p != 268;
}

// CPF check digits of a text known to be digits.
bool DVCPFDosDigitos(std::string_view cpf) {
  if (cpf.size() != 11) return false;
  // The second sum weighs each digit one more than the first: it is the
  // first plus the digits, both taken in one pass.
  int ponderada = 0;
  int digitos = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    const int digito = Digito(cpf, i);
    ponderada += digito * static_cast<int>(10 - i);
    digitos += digito;
  }
  int c1 = 11 - ponderada % 11;
  if (c1 >= 10) c1 = 0;
  int c2 = 11 - (ponderada + digitos + 2 * c1) % 11;
  if (c2 >= 10) c2 = 0;
  return Digito(cpf, 9) == c1 && Digito(cpf, 10) == c2;
}

// The first ten digits are a "1" and nine equal digits, or 1234567890.
bool PadraoRepetido(std::string_view pis) {
  if (pis.size() < 10 || pis[0] != '1') return false;
  std::string_view noveDigitos = pis.substr(1, 9);
  bool iguais =
      EhDigito(noveDigitos[0]) &&
      noveDigitos.find_first_not_of(noveDigitos[0]) == std::string_view::npos;
  return iguais || pis.substr(0, 10) == "1234567890";
}

}  // namespace

bool DVCNPJValido(std::string_view cnpj) {
  if (!DigitosDeTamanho(cnpj, 14)) return false;
  static constexpr std::array<int, 12> kPesos1 = {5, 4, 3, 2, 9, 8,
                                                  7, 6, 5, 4, 3, 2};
  static constexpr std::array<int, 12> kPesos2 = {6, 5, 4, 3, 2, 9,
                                                  8, 7, 6, 5, 4, 3};
  int c1 = DigitoModulo11(SomaPonderada(cnpj, kPesos1));
  int c2 = DigitoModulo11(SomaPonderada(cnpj, kPesos2) + 2 * c1);
  return Digito(cnpj, 12) == c1 && Digito(cnpj, 13) == c2;
}

bool DVCEIValido(std::string_view cei) {
  if (!DigitosDeTamanho(cei, 12)) return false;
  static constexpr std::array<int, 11> kPesos = {7, 4, 1, 8, 5, 2,
                                                 1, 6, 3, 7, 4};
  int soma = SomaPonderada(cei, kPesos);
  int m = (soma % 10 + (soma / 10) % 10) % 10;
  int digito = m == 0 ? 0 : 10 - m;
  return Digito(cei, 11) == digito;
}

bool DVCPFValido(std::string_view cpf) {
  return SoDigitos(cpf) && DVCPFDosDigitos(cpf);
}

bool PrefixoPISValido(std::string_view pis) {
  return SoDigitos(pis.substr(0, 3)) && PrefixoDosDigitosValido(pis);
}

bool DVPISValido(std::string_view pis, std::string& dv) {
  dv.clear();
  const int digito = DigitoCalculadoPIS(pis);
  if (digito < 0) return false;
  dv = std::to_string(digito);
  return digito != 10 && Digito(pis, 10) == digito;
}

int CriticaIdentificacao(std::string_view identificador,
                         std::string_view tipoRegistro, std::string_view tipo,
                         std::string_view identificadorEstab,
                         std::string_view tipoEstab) {
  int resultado = CriticaNumero(identificador, kIdentVazioOuZero,
                                kIdentNaoNumerico, kIdentComSeparador);
  if (resultado != 0) return resultado;
  if (tipo == "1") resultado = CriticaCNPJ(identificador);
  if (tipo == "2") resultado = CriticaCEI(identificador);
  if (resultado == 0 && (tipoRegistro == "C" || tipoRegistro == "X") &&
      !MesmaJuncao(tipo, identificador, tipoEstab, identificadorEstab))
    resultado = kIdentOutroEstab;
  return resultado;
}

int CriticaCPF(std::string_view cpf) {
  // A blank or zero CPF is one not informed.
  if (FormaDe(cpf) != FormaNumero::Numero)
    return CriticaNumero(cpf, 0, kCPFNaoNumerico, kCPFComSeparador);
  return DVCPFDosDigitos(cpf) ? 0 : kCPFDigitoErrado;
}

int CriticaPISPASEP(std::string_view pis, std::string_view tipoMov,
                    std::string_view tipoRegistro, int& contadorZerados) {
  const FormaNumero forma = FormaDe(pis);
  if (forma == FormaNumero::ComSeparador) return kPISComSeparador;
  // Blanks are not digits; an empty field, past the end of a short line,
  // goes on to fail as a prefix.
  if (forma == FormaNumero::NaoNumerico ||
      (forma == FormaNumero::Vazio && !pis.empty()))
    return kPISNaoNumerico;
  if (PadraoRepetido(pis)) return kNaoEhPISPASEP;
  const bool zero = forma == FormaNumero::Zero;
  if (tipoRegistro == "C" && zero) {
    if (!Vazio(tipoMov) && NumeroOuMenosUm(tipoMov) != kPrimeiroEmprego)
      return kPISZeradoSemPrimeiroEmprego;
    ++contadorZerados;
    return kAvisoPISZerado;
  }
  if (tipoRegistro == "X" && zero) return kPISZeradoEmAcerto;
  // The field is digits here, or empty.
  if (!PrefixoDosDigitosValido(pis)) return kPISPrefixoInvalido;
  const int digito = DigitoCalculadoDosDigitos(pis);
  if (digito >= 0 && digito != 10 && Digito(pis, 10) == digito) return 0;
  return digito == 10 ? kNaoEhPISPASEP : kPISDigitoErrado;
}

}  // namespace quv
