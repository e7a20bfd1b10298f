#include "rules/digitos.h"

#include <array>
#include <cstddef>

#include "base/texto.h"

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
constexpr int kPISNaoNumerico = 61;
constexpr int kPISComSeparador = 62;
constexpr int kPISPrefixoInvalido = 63;
constexpr int kPISDigitoErrado = 64;
constexpr int kPISZeradoEmAcerto = 65;
constexpr int kPISRepetidoOuDigitoDez = 149;
constexpr int kPISZeradoPrimeiroEmprego = 405;

constexpr int kPrimeiroEmprego = 10;

int Digito(const std::string& texto, std::size_t posicao) {
  return texto[posicao] - '0';
}

// Sum of the digits from the left, each times its weight.
template <std::size_t N>
int SomaPonderada(const std::string& texto, const std::array<int, N>& pesos) {
  int soma = 0;
  for (std::size_t i = 0; i < N; ++i) soma += Digito(texto, i) * pesos[i];
  return soma;
}

bool DigitosDeTamanho(const std::string& texto, std::size_t tamanho) {
  return texto.size() == tamanho && SoDigitos(texto);
}

// (10 * s) mod 11, with 10 taken as 0.
int DigitoModulo11(int soma) {
  int digito = (10 * soma) % 11;
  return digito == 10 ? 0 : digito;
}

bool ComecaCom(const std::string& texto, const std::string& prefixo) {
  return texto.compare(0, prefixo.size(), prefixo) == 0;
}

int CriticaCNPJ(const std::string& cnpj) {
  if (ComecaCom(cnpj, "99999999")) return kCNPJRaizOuFilialInvalida;
  if (cnpj.size() >= 12 && cnpj.compare(8, 4, "0000") == 0)
    return kCNPJRaizOuFilialInvalida;
  return DVCNPJValido(cnpj) ? 0 : kIdentDigitoErrado;
}

int CriticaCEI(const std::string& identificador) {
  if (!ComecaCom(identificador, "00")) return kCEISemZeros;
  return DVCEIValido(identificador.substr(2)) ? 0 : kIdentDigitoErrado;
}

bool PadraoRepetido(const std::string& pis) {
  static const char* const kPadroes[] = {
      "1000000000", "1111111111", "1222222222", "1333333333",
      "1444444444", "1555555555", "1666666666", "1777777777",
      "1888888888", "1999999999", "1234567890"};
  for (const char* padrao : kPadroes)
    if (pis.compare(0, 10, padrao) == 0) return true;
  return false;
}

}  // namespace

bool DVCNPJValido(const std::string& cnpj) {
  if (!DigitosDeTamanho(cnpj, 14)) return false;
  static constexpr std::array<int, 12> kPesos1 = {5, 4, 3, 2, 9, 8,
                                                  7, 6, 5, 4, 3, 2};
  static constexpr std::array<int, 12> kPesos2 = {6, 5, 4, 3, 2, 9,
                                                  8, 7, 6, 5, 4, 3};
  int c1 = DigitoModulo11(SomaPonderada(cnpj, kPesos1));
  int c2 = DigitoModulo11(SomaPonderada(cnpj, kPesos2) + 2 * c1);
  return Digito(cnpj, 12) == c1 && Digito(cnpj, 13) == c2;
}

bool DVCEIValido(const std::string& cei) {
  if (!DigitosDeTamanho(cei, 12)) return false;
  static constexpr std::array<int, 11> kPesos = {7, 4, 1, 8, 5, 2,
                                                 1, 6, 3, 7, 4};
  int soma = SomaPonderada(cei, kPesos);
  int m = (soma % 10 + (soma / 10) % 10) % 10;
  int digito = m == 0 ? 0 : 10 - m;
  return Digito(cei, 11) == digito;
}

bool DVCPFValido(const std::string& cpf) {
  if (!DigitosDeTamanho(cpf, 11)) return false;
  static constexpr std::array<int, 9> kPesos1 = {10, 9, 8, 7, 6, 5, 4, 3, 2};
  static constexpr std::array<int, 9> kPesos2 = {11, 10, 9, 8, 7, 6, 5, 4, 3};
  int c1 = 11 - SomaPonderada(cpf, kPesos1) % 11;
  if (c1 >= 10) c1 = 0;
  int c2 = 11 - (SomaPonderada(cpf, kPesos2) + 2 * c1) % 11;
  if (c2 >= 10) c2 = 0;
  return Digito(cpf, 9) == c1 && Digito(cpf, 10) == c2;
}

bool PrefixoPISValido(const std::string& pis) {
  if (pis.size() < 3 || !SoDigitos(pis.substr(0, 3))) return false;
  int p = std::stoi(pis.substr(0, 3));
  bool emFaixa = (p >= 100 && p <= 108) || (p >= 120 && p <= 166) ||
                 (p >= 169 && p <= 299);
  return emFaixa && p != 267 && p != 268;
}

bool DVPISValido(const std::string& pis, std::string& dv) {
  dv.clear();
  if (!DigitosDeTamanho(pis, 11)) return false;
  static constexpr std::array<int, 10> kPesos = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int digito = (10 * SomaPonderada(pis, kPesos)) % 11;
  dv = std::to_string(digito);
  return digito != 10 && Digito(pis, 10) == digito;
}

int CriticaIdentificacao(const std::string& identificador,
                         const std::string& tipoRegistro,
                         const std::string& tipo,
                         const std::string& identificadorEstab,
                         const std::string& tipoEstab) {
  if (Vazio(identificador)) return kIdentVazioOuZero;
  if (TemSeparador(identificador)) return kIdentComSeparador;
  if (!SoDigitos(identificador)) return kIdentNaoNumerico;
  if (ValorZero(identificador)) return kIdentVazioOuZero;
  int resultado = 0;
  if (tipo == "1") resultado = CriticaCNPJ(identificador);
  if (tipo == "2") resultado = CriticaCEI(identificador);
  if (resultado == 0 && (tipoRegistro == "C" || tipoRegistro == "X") &&
      tipo + identificador != tipoEstab + identificadorEstab)
    resultado = kIdentOutroEstab;
  return resultado;
}

int CriticaCPF(const std::string& cpf) {
  if (Vazio(cpf)) return 0;
  if (TemSeparador(cpf)) return kCPFComSeparador;
  if (!SoDigitos(cpf)) return kCPFNaoNumerico;
  if (ValorZero(cpf)) return 0;
  return DVCPFValido(cpf) ? 0 : kCPFDigitoErrado;
}

int CriticaPISPASEP(const std::string& pis, const std::string& tipoMov,
                    const std::string& tipoRegistro, int& contadorZerados) {
  if (TemSeparador(pis)) return kPISComSeparador;
  if (!SoDigitos(pis)) return kPISNaoNumerico;
  if (PadraoRepetido(pis)) return kPISRepetidoOuDigitoDez;
  bool zero = ValorZero(pis);
  if (tipoRegistro == "C" && zero) {
    if (!Vazio(tipoMov) && NumeroOuMenosUm(tipoMov) != kPrimeiroEmprego)
      return kPISZeradoSemPrimeiroEmprego;
    ++contadorZerados;
    return kPISZeradoPrimeiroEmprego;
  }
  if (tipoRegistro == "X" && zero) return kPISZeradoEmAcerto;
  if (!PrefixoPISValido(pis)) return kPISPrefixoInvalido;
  std::string dv;
  if (DVPISValido(pis, dv)) return 0;
  return dv == "10" ? kPISRepetidoOuDigitoDez : kPISDigitoErrado;
}

}  // namespace quv
