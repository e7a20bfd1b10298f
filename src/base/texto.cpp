#include "base/texto.h"

#include <cstring>

namespace quv {

namespace {

bool EhBrancoOuControle(unsigned char c) { return c <= ' '; }

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number with "," as separator and an optional exponent,
// allowing blanks around it; true when the whole text is one number.
bool LeNumero(const std::string& texto, bool& zero) {
  std::string t = Apara(texto);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool algumDigito = false;
  zero = true;
  for (; i < t.size() && EhDigito(t[i]); ++i) {
    algumDigito = true;
    if (t[i] != '0') zero = false;
  }
  if (i < t.size() && t[i] == ',') {
    for (++i; i < t.size() && EhDigito(t[i]); ++i) {
      algumDigito = true;
      if (t[i] != '0') zero = false;
    }
  }
  if (!algumDigito) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t inicio = i;
    while (i < t.size() && EhDigito(t[i])) ++i;
    if (i == inicio) return false;
  }
  return i == t.size();
}

bool AnoBissexto(int ano) {
  return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

}  // namespace

std::string Apara(const std::string& texto) {
  std::size_t inicio = 0;
  std::size_t fim = texto.size();
  while (inicio < fim && EhBrancoOuControle(texto[inicio])) ++inicio;
  while (fim > inicio && EhBrancoOuControle(texto[fim - 1])) --fim;
  return texto.substr(inicio, fim - inicio);
}

bool Vazio(const std::string& texto) { return Apara(texto).empty(); }

bool TemSeparador(const std::string& texto) {
  return texto.find_first_of("-.,/\\*") != std::string::npos;
}

bool SoDigitos(const std::string& texto) {
  for (char c : texto)
    if (!EhDigito(c)) return false;
  return true;
}

bool ValorZero(const std::string& texto) {
  bool zero = false;
  return LeNumero(texto, zero) && zero;
}

bool DataValida(const std::string& texto) {
  if (texto.size() < 8) return false;
  for (std::size_t i = 0; i < 8; ++i)
    if (!EhDigito(texto[i])) return false;
  auto numero = [&](std::size_t de, std::size_t n) {
    int valor = 0;
    for (std::size_t i = de; i < de + n; ++i) valor = valor * 10 + (texto[i] - '0');
    return valor;
  };
  int dia = numero(0, 2);
  int mes = numero(2, 2);
  int ano = numero(4, 4);
  if (ano < 1 || mes < 1 || mes > 12 || dia < 1) return false;
  static const int kDiasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int limite = kDiasMes[mes - 1] + (mes == 2 && AnoBissexto(ano) ? 1 : 0);
  return dia <= limite;
}

std::string PreencheEsquerda(const std::string& texto, char caractere,
                             std::size_t n) {
  std::string aparado = Apara(texto);
  if (aparado.size() == n) return texto;
  if (aparado.size() > n) return aparado;
  return std::string(n - aparado.size(), caractere) + aparado;
}

std::string PreencheDireita(const std::string& texto, char caractere,
                            std::size_t n) {
  std::string aparado = Apara(texto);
  if (aparado.size() == n) return texto;
  if (aparado.size() > n) return aparado;
  return aparado + std::string(n - aparado.size(), caractere);
}

std::string NumeroComZeros(long long numero, std::size_t n) {
  return PreencheEsquerda(std::to_string(numero), '0', n);
}

void SubstituiPrimeira(std::string& texto, const std::string& de,
                       const std::string& para) {
  if (de.empty()) return;
  std::size_t pos = texto.find(de);
  if (pos != std::string::npos) texto.replace(pos, de.size(), para);
}

namespace {

std::string RemoveCaracteres(const std::string& texto, const char* removidos) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto)
    if (std::strchr(removidos, c) == nullptr || c == '\0') saida += c;
  return saida;
}

}  // namespace

std::string RemovePontuacao(const std::string& texto) {
  return RemoveCaracteres(texto, "./-,");
}

std::string RemoveSeparadorDecimal(const std::string& texto) {
  return RemoveCaracteres(texto, ",.");
}

std::string NormalizaTelefone(const std::string& texto) {
  std::string limpo = RemoveCaracteres(texto, " -");
  if (limpo.size() >= 8) return limpo;
  return std::string(8 - limpo.size(), ' ') + limpo;
}

std::string RemoveTabulacao(const std::string& texto) {
  return Apara(RemoveCaracteres(texto, "\t"));
}

namespace {

// Replacement of each Windows-1252 byte, or 0 to keep it.
char SubstitutoAcento(unsigned char c) {
  static const struct {
    const char* letras;
    char substituto;
  } kTabela[] = {
      {"\xE4\xE2\xE3\xE1\xE0\xC4\xC2\xC3\xC1\xC0", 'A'},
      {"\xEB\xEA\xE9\xE8\xCB\xCA\xC9\xC8", 'E'},
      {"\xEF\xEE\xED\xEC\xCF\xCE\xCD\xCC", 'I'},
      {"\xF6\xF4\xF5\xF3\xF2\xD6\xD4\xD5\xD3\xD2", 'O'},
      {"\xFC\xFB\xFA\xF9\xDC\xDB\xDA\xD9", 'U'},
      {"\xFF\xFD\x9F\xDD", 'Y'},
      {"\xE7\xC7", 'C'},
      {"\xF1\xD1", 'N'},
      {"\xB4`~^'\xAA\xB0\xA8\xBA\xB9\xB2\xB3\xA3\xA2\xA7\xAC?!", ' '},
  };
  for (const auto& linha : kTabela)
    if (std::strchr(linha.letras, static_cast<char>(c)) != nullptr)
      return linha.substituto;
  return 0;
}

}  // namespace

bool RemoveAcentos(std::string& texto) {
  texto = RemoveTabulacao(texto);
  bool trocou = false;
  for (char& c : texto) {
    if (c == ' ' || c == '\0') continue;
    char novo = SubstitutoAcento(static_cast<unsigned char>(c));
    if (novo != 0) {
      c = novo;
      trocou = true;
    }
  }
  return trocou;
}

bool DivideTexto(const std::string& texto, const std::string& separador,
                 std::string& antes, std::string& depois) {
  std::size_t pos = texto.find(separador);
  if (separador.empty() || pos == std::string::npos) return false;
  antes = texto.substr(0, pos);
  depois = texto.substr(pos + separador.size());
  return !Vazio(antes) && !Vazio(depois);
}

std::string Maiusculas(const std::string& texto) {
  std::string saida = texto;
  for (char& c : saida)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return saida;
}

std::string Minusculas(const std::string& texto) {
  std::string saida = texto;
  for (char& c : saida)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return saida;
}

long long NumeroOuMenosUm(const std::string& texto) {
  std::string t = Apara(texto);
  if (t.empty() || !SoDigitos(t)) return -1;
  long long valor = 0;
  for (char c : t) {
    if (valor > 99999999999999LL) return -1;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

}  // namespace quv
