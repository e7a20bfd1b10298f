/*
 * Tests the text helpers: character tests and the one-pass FormaDe classifier, number reading,
 * padding, replacement, removal of punctuation and accents, phone normalisation, date checks,
 * upper-casing in place, and splitting at a separator. Fast paths (FormaDe, MaiusculasNoLugar,
 * long runs of digits) are checked against simple reference forms over every byte value.
 */
#include "base/texto.h"

#include <gtest/gtest.h>

#include <string>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

TEST(Texto, TestesDeCaracteres) {
  // An empty text counts as only digits but not as a zero value.
  EXPECT_TRUE(SoDigitos(""));
  EXPECT_FALSE(SoDigitos("12 3"));
  EXPECT_TRUE(ValorZero("000"));
  EXPECT_FALSE(ValorZero(""));
  EXPECT_FALSE(ValorZero("A"));
  EXPECT_TRUE(Vazio(" \t "));
}

// The form the separate tests give, in the order the rules ask them.
FormaNumero FormaPorTestesSeparados(std::string_view texto) {
  // The order matters: an empty or blank text is Vazio before anything else, a separator wins over
  // other non-digits, and only an all-digit text is split into Zero or Numero.
  if (Vazio(texto)) return FormaNumero::Vazio;
  if (TemSeparador(texto)) return FormaNumero::ComSeparador;
  if (!SoDigitos(texto)) return FormaNumero::NaoNumerico;
  return ValorZero(texto) ? FormaNumero::Zero : FormaNumero::Numero;
}

// FormaDe answers in one pass what the separate tests answer in the order
// the rules ask them.
TEST(Texto, FormaDeComoOsTestesSeparados) {
  for (std::string_view texto :
       {"",           " ",    "  \t ", "0",     "000",
        "0 ",         " 00",  "0010",  "12",    "1.2",
        "1,0",        "0,0",  "-1",    "*",     "12a",
        "a12",        "\x80", "1\xC3", "0\x01", "99999999999999",
        "00000000001"})
    EXPECT_EQ(FormaDe(texto), FormaPorTestesSeparados(texto))
        << '"' << texto << '"';
  // Every byte alone and beside a digit, a zero and a blank.
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    for (const std::string& texto :
         {byte, "1" + byte, byte + "0", " " + byte + " ", "00" + byte})
      EXPECT_EQ(FormaDe(texto), FormaPorTestesSeparados(texto))
          << b << " em \"" << texto << '"';
  }
}

// Runs of digits long enough to be read a word at a time answer as byte by
// byte, also with any byte in any place of them.
TEST(Texto, FormaDeEValorDeDigitosLongos) {
  // Reference value: -1 once the value exceeds fourteen nines before another digit is added, so up
  // to fifteen significant digits are read. Leading zeros keep the value at 0 and do not count.
  auto valorByteAByte = [](std::string_view digitos) {
    long long valor = 0;
    for (char c : digitos) {
      if (valor > 99999999999999LL) return -1LL;
      valor = valor * 10 + (c - '0');
    }
    return valor;
  };
  // Lengths 1 to 20 cover runs shorter and longer than one and two 8-byte words.
  for (std::size_t tamanho = 1; tamanho <= 20; ++tamanho) {
    const std::string noves(tamanho, '9');
    std::string digitos;
    for (std::size_t i = 0; i < tamanho; ++i)
      digitos += static_cast<char>('0' + (i * 7 + 3) % 10);
    for (const std::string& texto :
         {noves, digitos, std::string(tamanho, '0'), "1" + noves}) {
      EXPECT_EQ(FormaDe(texto), FormaPorTestesSeparados(texto)) << texto;
      EXPECT_EQ(ValorDosDigitos(texto), valorByteAByte(texto)) << texto;
    }
    for (std::size_t lugar = 0; lugar < tamanho; ++lugar)
      for (char byte : {' ', ',', 'A', '\x80', '\0', '0'}) {
        std::string texto(tamanho, '0');
        texto[lugar] = byte;
        EXPECT_EQ(FormaDe(texto), FormaPorTestesSeparados(texto))
            << tamanho << " " << lugar << " " << int(byte);
      }
  }
}

TEST(Texto, NumeroOuMenosUmDeTextosCurtosELongos) {
  const struct {
    const char* texto;
    long long numero;
  } casos[] = {
      {"", -1},
      {"   ", -1},
      {" 12 ", 12},
      {"007", 7},
      {"1a", -1},
      {"1 2", -1},
      {"-1", -1},
      {"\t42\t", 42},
      {"1234567", 1234567},
      {"12345678", 12345678},
      {" 123456789012345 ", 123456789012345},
      {"12345678901234x", -1},
      {"99999999999999999", -1},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(NumeroOuMenosUm(caso.texto), caso.numero) << caso.texto;
}

TEST(Texto, PreencheEsquerdaEDireita) {
  struct Caso {
    const char* texto;
    char caractere;
    std::size_t n;
    const char* esquerda;
    const char* direita;
  } casos[] = {
      {"12", '0', 5, "00012", "12000"},
      {"123456", '0', 5, "123456", "123456"},
      {" 123456 ", '0', 5, "123456", "123456"},
      {" 12", '0', 2, " 12", " 12"},
      {" 12 ", '0', 4, "0012", "1200"},
      {"", ' ', 3, "   ", "   "},
      {"\tAB\r\n", '*', 3, "*AB", "AB*"},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(PreencheEsquerda(caso.texto, caso.caractere, caso.n),
              caso.esquerda)
        << caso.texto;
    EXPECT_EQ(PreencheDireita(caso.texto, caso.caractere, caso.n), caso.direita)
        << caso.texto;
  }
}

TEST(Texto, SubstituiPrimeira) {
  std::string texto = "a-b-c";
  // Only the first match is replaced, and the inserted text is not searched again, even though it
  // contains the pattern.
  SubstituiPrimeira(texto, "-", "+-+");
  EXPECT_EQ(texto, "a+-+b-c");
  SubstituiPrimeira(texto, "x", "y");
  EXPECT_EQ(texto, "a+-+b-c");
}

TEST(Texto, RemocaoDePontuacaoESeparadores) {
  struct Caso {
    const char* texto;
    const char* semPontuacao;
    const char* semSeparadorDecimal;
  } casos[] = {
      {"1..2", "12", "12"},
      {"1.234,56", "123456", "123456"},
      {"11.222.333/0001-81", "11222333000181", "11222333/0001-81"},
      {"1 2,3", "1 23", "1 23"},
      {"a\\b*c", "a\\b*c", "a\\b*c"},
      {"", "", ""},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(RemovePontuacao(caso.texto), caso.semPontuacao) << caso.texto;
    EXPECT_EQ(RemoveSeparadorDecimal(caso.texto), caso.semSeparadorDecimal)
        << caso.texto;
  }
}

TEST(Texto, NormalizaTelefone) {
  struct Caso {
    const char* texto;
    const char* telefone;
  } casos[] = {
      {"3333-4444", "33334444"},     {"333-444", "  333444"},
      {" 9 3333-4444", "933334444"}, {"", "        "},
      {"(61)3333", "(61)3333"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(NormalizaTelefone(caso.texto), caso.telefone) << caso.texto;
}

TEST(Texto, RemoveAcentos) {
  struct Caso {
    const char* texto;
    const char* resultado;
    bool trocou;
  } casos[] = {
      {"João Conceição"_cp, "JoAo ConceiCAo", true},
      {"JOSE", "JOSE", false},
      {"\tMARIA\t DA SILVA ", "MARIA DA SILVA", false},
      {"D'ÁVILA"_cp, "D AVILA", true},
      {"äÀëÈïÌõÒüÙ"_cp, "AAEEIIOOUU", true},
      {"ÿŸýÝ ñÑ"_cp, "YYYY NN", true},
      {"Nº 1?!"_cp, "N  1  ", true},
      {"´`~^ª°¨¹²³£¢§¬"_cp, "              ", true},
      {"æßø"_cp, "æßø"_cp, false},
  };
  for (const auto& caso : casos) {
    std::string texto = caso.texto;
    EXPECT_EQ(RemoveAcentos(texto), caso.trocou) << caso.texto;
    EXPECT_EQ(texto, caso.resultado) << caso.texto;
    std::string noLugar = caso.texto;
    // The in-place form rewrites the buffer and returns its new length; only that prefix is
    // compared.
    std::size_t tamanho = RemoveAcentos(std::span<char>(noLugar));
    EXPECT_EQ(noLugar.substr(0, tamanho), caso.resultado) << caso.texto;
  }
}

TEST(Texto, DataValida) {
  struct Caso {
    const char* texto;
    bool valida;
  } casos[] = {
      {"31022009", false}, {"29022008", true},  {"29022009", false},
      {"29022000", true},  {"29021900", false}, {"31122009", true},
      {"31042009", false}, {"00012009", false}, {"01132009", false},
      {"01010000", false}, {"0101200", false},  {"01/01/09", false},
      {"", false},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(DataValida(caso.texto), caso.valida) << caso.texto;
}

// Every byte value at every offset of a word and in the tail agrees with
// the copying form.
TEST(Texto, MaiusculasNoLugarComoMaiusculas) {
  // All 256 byte values in order, so every start offset and length sees every byte.
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  // Start offsets 0 to 7 shift the text against word alignment, and lengths around 8 test the
  // tail. 248 is the largest length that fits at offset 7, since 7+248 is 255.
  for (std::size_t inicio = 0; inicio < 8; ++inicio)
    for (std::size_t tamanho : {0u, 1u, 7u, 8u, 9u, 100u, 248u}) {
      std::string texto = todos.substr(inicio, tamanho);
      std::string esperado = Maiusculas(texto);
      MaiusculasNoLugar(texto);
      EXPECT_EQ(texto, esperado) << inicio << " " << tamanho;
    }
}

TEST(Texto, DivideTexto) {
  struct Caso {
    const char* texto;
    const char* separador;
    bool dividiu;
    const char* antes;
    const char* depois;
  } casos[] = {
      {"abc=def", "=", true, "abc", "def"}, {"a==b", "=", true, "a", "=b"},
      {"a::b", "::", true, "a", "b"},       {"=def", "=", false, "", "def"},
      {"a = ", "=", false, "a ", " "},      {"abc", "=", false, "fica", "fica"},
  };
  for (const auto& caso : casos) {
    std::string_view antes = "fica", depois = "fica";
    EXPECT_EQ(DivideTexto(caso.texto, caso.separador, antes, depois),
              caso.dividiu)
        << caso.texto;
    EXPECT_EQ(antes, caso.antes) << caso.texto;
    EXPECT_EQ(depois, caso.depois) << caso.texto;
  }
}

}  // namespace
}  // namespace quv
