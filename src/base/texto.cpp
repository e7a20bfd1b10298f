/*
 * Helpers for Windows-1252 text fields: trimming, padding, removing characters, folding accents to
 * plain capitals, changing ASCII case, and testing whether a field is a date or a number equal to
 * zero. Trimming everywhere is Aparado, which cuts bytes up to the blank. Most helpers return new
 * strings, while the span overload of RemoveAcentos and MaiusculasNoLugar change the caller's
 * bytes in place. The table kSubstitutos is built once at compile time and read by both
 * TrocaAcentos and SemTabNemAcento, so the two agree on which bytes change.
 */
#include "base/texto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/literal_cp1252.h"

namespace quv {

namespace {

// Reads a decimal number with "," as separator and an optional exponent,
// allowing blanks around it; true when the whole text is one number.
bool LeNumero(std::string_view texto, bool& zero) {
  // Accepts an optional sign, digits, an optional "," with digits and an optional exponent, with
  // blanks around: "-0,00", ",5" and "1e3" pass; "1.5" fails at the "." because only "," separates
  // decimals.
  std::string_view t = Aparado(texto);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool algumDigito = false;
  // zero stays true until a digit other than "0" is read; exponent digits never change it, so
  // "0e9" counts as zero.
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
  // A sign or a lone "," has no digit and is refused here, before any exponent is looked at.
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

std::string Apara(std::string_view texto) {
  return std::string(Aparado(texto));
}

bool TemCaractereControle(std::string_view texto) {
  for (char c : texto) {
    auto b = static_cast<unsigned char>(c);
    if (b < ' ' || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F ||
        b == 0x90 || b == 0x9D)
      return true;
  }
  return false;
}

bool ValorZero(std::string_view texto) {
  // A value that starts with a digit other than "0" is never zero; most
  // others are plain digits, which read as zero when all are "0".
  if (!texto.empty() && texto[0] >= '1' && texto[0] <= '9') return false;
  // Zero-filled digits are answered in one pass.
  if (!texto.empty()) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == '0') ++i;
    if (i == texto.size()) return true;
    if (texto[i] >= '1' && texto[i] <= '9' && SoDigitos(texto.substr(i)))
      return false;
  }
  // Only texts with blanks or other characters reach here. For example, in " 0,0 " the first byte
  // is a blank, the trimmed "0,0" is not all digits, and LeNumero reads it and answers zero.
  std::string_view aparado = Aparado(texto);
  // A number that starts with a digit other than "0" is never zero.
  if (!aparado.empty() && aparado[0] >= '1' && aparado[0] <= '9') return false;
  if (!aparado.empty() && SoDigitos(aparado))
    return aparado.find_first_not_of('0') == std::string_view::npos;
  bool zero = false;
  return LeNumero(texto, zero) && zero;
}

bool DataValida(std::string_view texto) {
  // Only the first eight bytes are read, and anything after them is ignored. "29022024" passes,
  // "29022023" fails at limite 28, and year "0000" is refused.
  if (texto.size() < 8) return false;
  for (std::size_t i = 0; i < 8; ++i)
    if (!EhDigito(texto[i])) return false;
  auto numero = [&](std::size_t de, std::size_t n) {
    int valor = 0;
    for (std::size_t i = de; i < de + n; ++i)
      valor = valor * 10 + (texto[i] - '0');
    return valor;
  };
  int dia = numero(0, 2);
  int mes = numero(2, 2);
  int ano = numero(4, 4);
  if (ano < 1 || mes < 1 || mes > 12 || dia < 1) return false;
  static const int kDiasMes[] = {31, 28, 31, 30, 31, 30,
                                 31, 31, 30, 31, 30, 31};
  int limite = kDiasMes[mes - 1] + (mes == 2 && AnoBissexto(ano) ? 1 : 0);
  return dia <= limite;
}

std::string PreencheEsquerda(std::string_view texto, char caractere,
                             std::size_t n) {
  std::string_view aparado = Aparado(texto);
  // Equal trimmed length gives back the text as it came, blanks included: " 12 " with n 2 stays "
  // 12 ".
  if (aparado.size() == n) return std::string(texto);
  if (aparado.size() > n) return std::string(aparado);
  std::string saida(n - aparado.size(), caractere);
  saida += aparado;
  return saida;
}

std::string PreencheDireita(std::string_view texto, char caractere,
                            std::size_t n) {
  std::string_view aparado = Aparado(texto);
  if (aparado.size() == n) return std::string(texto);
  std::string saida(aparado);
  // Unlike PreencheEsquerda there is no branch for longer texts: a trimmed text longer than n is
  // returned trimmed and not cut.
  if (aparado.size() < n) saida.append(n - aparado.size(), caractere);
  return saida;
}

std::string NumeroComZeros(long long numero, std::size_t n) {
  return PreencheEsquerda(std::to_string(numero), '0', n);
}

void SubstituiPrimeira(std::string& texto, std::string_view de,
                       std::string_view para) {
  // An empty `de` would be found at position 0 and `para` inserted at the front; the guard leaves
  // the text unchanged instead.
  if (de.empty()) return;
  std::size_t pos = texto.find(de);
  if (pos != std::string::npos) texto.replace(pos, de.size(), para);
}

namespace {

std::string RemoveCaracteres(std::string_view texto,
                             std::string_view removidos) {
  std::string saida;
  saida.reserve(texto.size());
  for (char c : texto)
    if (std::find(removidos.begin(), removidos.end(), c) == removidos.end())
      saida += c;
  return saida;
}

}  // namespace

std::string RemovePontuacao(std::string_view texto) {
  return RemoveCaracteres(texto, "./-,");
}

std::string RemoveSeparadorDecimal(std::string_view texto) {
  return RemoveCaracteres(texto, ",.");
}

std::string NormalizaTelefone(std::string_view texto) {
  std::string limpo = RemoveCaracteres(texto, " -");
  if (limpo.size() >= 8) return limpo;
  // "9999-1234" becomes "99991234" and stays at 8 characters; "123-45" becomes "12345", then "
  // 12345". Longer results are not cut.
  return std::string(8 - limpo.size(), ' ') + limpo;
}

std::string RemoveTabulacao(std::string_view texto) {
  return Apara(RemoveCaracteres(texto, "\t"));
}

namespace {

// The replacement of every Windows-1252 byte, 0 where the byte is kept.
constexpr std::array<char, 256> MontaSubstitutos() {
  struct Grupo {
    const char* letras;
    char substituto;
  };
  constexpr Grupo kGrupos[] = {
      {"äâãáàÄÂÃÁÀ"_cp, 'A'},
      {"ëêéèËÊÉÈ"_cp, 'E'},
      {"ïîíìÏÎÍÌ"_cp, 'I'},
      {"öôõóòÖÔÕÓÒ"_cp, 'O'},
      {"üûúùÜÛÚÙ"_cp, 'U'},
      {"ÿýŸÝ"_cp, 'Y'},
      {"çÇ"_cp, 'C'},
      {"ñÑ"_cp, 'N'},
      {"´`~^'ª°¨º¹²³£¢§¬?!"_cp, ' '},
  };
  std::array<char, 256> substitutos{};
  // Each group's literal is walked to its terminating NUL. Bytes in no group stay 0, which
  // TrocaAcentos reads as kept, and a byte listed in two groups takes the later group's letter.
  for (const Grupo& grupo : kGrupos)
    for (const char* c = grupo.letras; *c != '\0'; ++c)
      substitutos[static_cast<unsigned char>(*c)] = grupo.substituto;
  return substitutos;
}

constexpr std::array<char, 256> kSubstitutos = MontaSubstitutos();

// Replaces the accented letters and signs of the text; answers whether
// anything was replaced.
bool TrocaAcentos(std::span<char> texto) {
  bool trocou = false;
  for (char& c : texto) {
    // The unsigned cast keeps bytes from 0x80 up, which are negative as char, inside the table's 0
    // to 255.
    char novo = kSubstitutos[static_cast<unsigned char>(c)];
    if (novo != 0) {
      c = novo;
      trocou = true;
    }
  }
  return trocou;
}

// No tab and no byte TrocaAcentos replaces: RemoveAcentos only trims.
bool SemTabNemAcento(std::string_view texto) {
  for (char c : texto)
    if (c == '\t' || kSubstitutos[static_cast<unsigned char>(c)] != 0)
      return false;
  return true;
}

}  // namespace

bool RemoveAcentos(std::string& texto) {
  texto = RemoveTabulacao(texto);
  return TrocaAcentos(texto);
}

std::size_t RemoveAcentos(std::span<char> texto) {
  // Most names hold neither a tab nor an accent: one look, then a trim.
  const bool semTroca = SemTabNemAcento({texto.data(), texto.size()});
  std::size_t tamanho = texto.size();
  // std::remove packs the other bytes to the front in their order; bytes from the new length on
  // are leftovers.
  if (!semTroca)
    tamanho = static_cast<std::size_t>(
        std::remove(texto.begin(), texto.end(), '\t') - texto.begin());
  std::string_view aparado = Aparado({texto.data(), tamanho});
  // The trimmed part may overlap the front, so memmove is used, not memcpy. Nothing moves when
  // there was no leading blank. For "  ab\t " (6 bytes), the tab goes (length 5), the trimmed "ab"
  // moves to the front, and 2 is answered.
  if (aparado.data() != texto.data())
    std::memmove(texto.data(), aparado.data(), aparado.size());
  if (!semTroca) TrocaAcentos(texto.first(aparado.size()));
  return aparado.size();
}

bool DivideTexto(std::string_view texto, std::string_view separador,
                 std::string_view& antes, std::string_view& depois) {
  std::size_t pos = texto.find(separador);
  if (separador.empty() || pos == std::string_view::npos) return false;
  antes = texto.substr(0, pos);
  depois = texto.substr(pos + separador.size());
  // Both outputs are written even when one side is blank: "12/" with "/" sets antes "12" and
  // depois "" and answers false.
  return !Vazio(antes) && !Vazio(depois);
}

std::string Maiusculas(std::string_view texto) {
  std::string saida(texto);
  for (char& c : saida)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return saida;
}

void MaiusculasNoLugar(std::span<char> texto) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: those from 'a' to 'z' (signed, so that bytes
  // beyond ASCII fall below 'a') lose the case bit 0x20.
  const __m128i antesDeA = _mm_set1_epi8('a' - 1);
  const __m128i depoisDeZ = _mm_set1_epi8('z' + 1);
  const __m128i bitDaCaixa = _mm_set1_epi8(0x20);
  // Only whole 16-byte blocks are handled here, and the unaligned load and store accept any
  // address. A 20-byte text gives one block here and leaves 4 bytes to the loop below.
  for (; i + sizeof(__m128i) <= texto.size(); i += sizeof(__m128i)) {
    auto* lugar = reinterpret_cast<__m128i*>(texto.data() + i);
    const __m128i bloco = _mm_loadu_si128(lugar);
    const __m128i minusculas = _mm_and_si128(_mm_cmpgt_epi8(bloco, antesDeA),
                                             _mm_cmplt_epi8(bloco, depoisDeZ));
    if (_mm_movemask_epi8(minusculas) == 0) continue;
    _mm_storeu_si128(
        lugar, _mm_xor_si128(bloco, _mm_and_si128(minusculas, bitDaCaixa)));
  }
#endif
  for (; i < texto.size(); ++i)
    if (texto[i] >= 'a' && texto[i] <= 'z')
      texto[i] = static_cast<char>(texto[i] - 'a' + 'A');
}

std::string Minusculas(std::string_view texto) {
  std::string saida(texto);
  for (char& c : saida)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return saida;
}

}  // namespace quv
