/*
 * Builds fictitious values from a running number, so a given n always yields the same ones.
 * Digitos zero-pads; CNPJ, CPF and PIS append check digits from weighted digit sums modulo 11.
 * Names and movement types cycle through fixed tables by n modulo their sizes.
 */
#include "bench/dados_ficticios.h"

#include <cstdio>
#include <vector>

namespace quv::bench {

namespace {

// Modulo-11 check digit over the digits with their weights.
char DigitoModulo11(const std::string& digitos, const std::vector<int>& pesos) {
  // Only the first pesos.size() digits are weighted, so digitos must be at least that long.
  int soma = 0;
  for (std::size_t i = 0; i < pesos.size(); ++i)
    soma += (digitos[i] - '0') * pesos[i];
  int resto = soma % 11;
  // Remainders 0 and 1 give digit 0, any other gives 11 minus the remainder.
  return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

const char* const kNomes[] = {"JOAO",  "MARIA",   "JOSE",    "ANA",
                              "PEDRO", "LUCIA",   "CARLOS",  "FERNANDA",
                              "PAULO", "BEATRIZ", "RICARDO", "JULIANA"};
const char* const kSobrenomes[] = {
    "SILVA", "SANTOS",    "OLIVEIRA", "SOUZA",      "LIMA",    "PEREIRA",
    "COSTA", "RODRIGUES", "ALMEIDA",  "NASCIMENTO", "CARVALHO"};

const char* const kTipos[] = {"20", "31", "20", "40", "25", "10", "20",
                              "31", "70", "43", "20", "32", "35", "45",
                              "20", "80", "10", "50", "25", "60"};

}  // namespace

std::string Digitos(long long numero, int largura) {
  char texto[32];
  // A number wider than largura is not cut, only never padded: Digitos(7, 2) is "07".
  std::snprintf(texto, sizeof texto, "%0*lld", largura, numero);
  return texto;
}

std::string CNPJ(long raiz) {
  std::string cnpj = Digitos(raiz, 8) + "0001";
  cnpj += DigitoModulo11(cnpj, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
  // The second digit weighs the first check digit too, over thirteen digits.
  cnpj += DigitoModulo11(cnpj, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
  return cnpj;
}

std::string CPF(long numero) {
  // Adding 100000000 keeps nine digits for any numero below 900000000.
  std::string cpf = Digitos(100000000 + numero, 9);
  for (int tamanho = 10; tamanho <= 11; ++tamanho) {
    int soma = 0;
    for (int i = 0; i < tamanho - 1; ++i)
      soma += (cpf[i] - '0') * (tamanho - i);
    // Weights run from tamanho down to 2; the final % 10 turns a result of 10 into 0.
    cpf += static_cast<char>('0' + (soma * 10 % 11) % 10);
  }
  return cpf;
}

// Bases whose check digit would be 10 are skipped.
std::string PIS(long n) {
  static const std::vector<int> kPesos = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  // Each n starts at an even base two apart from the next; a base whose digit would be 10 moves on
  // to the following base.
  for (long long base = 1200000000LL + 2 * n;; ++base) {
    std::string pis = Digitos(base, 10);
    int soma = 0;
    for (int i = 0; i < 10; ++i) soma += (pis[i] - '0') * kPesos[i];
    int digito = 10 * soma % 11;
    if (digito != 10) return pis + static_cast<char>('0' + digito);
  }
}

std::string NomeEmpregado(long n) {
  // Twelve first names and eleven surnames repeat together every 132 employees; the second surname
  // changes every 11.
  return std::string(kNomes[n % 12]) + " " + kSobrenomes[n % 11] + " " +
         kSobrenomes[(n / 11) % 11];
}

// The cycle has 20 entries, so movement n and n + 20 share a type.
std::string TipoMovimento(long n) { return kTipos[n % 20]; }

bool Admissao(const std::string& tipo) {
  return tipo == "10" || tipo == "20" || tipo == "25" || tipo == "35" ||
         tipo == "70";
}

}  // namespace quv::bench
