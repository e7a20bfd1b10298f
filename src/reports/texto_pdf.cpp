#include "reports/texto_pdf.h"

#include <podofo/podofo.h>

#include <charconv>

namespace quv {

namespace {

// The "…" that ends a text cut to fit its box.
constexpr char kReticencias = '\x85';

// Appends a number with two decimals, the precision of the page's positions.
void Numero(std::string& saida, double valor) {
  char numero[32];
  const auto fim = std::to_chars(numero, numero + sizeof numero, valor,
                                 std::chars_format::fixed, 2);
  saida.append(numero, fim.ptr);
  saida += ' ';
}

// Appends one byte of a PDF literal string.
void Byte(std::string& saida, char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '(' || c == ')' || c == '\\') {
    saida += '\\';
    saida += c;
  } else if (byte < 0x20) {
    const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                          static_cast<char>('0' + ((byte >> 3) & 7)),
                          static_cast<char>('0' + (byte & 7))};
    saida.append(octal, sizeof octal);
  } else {
    saida += c;
  }
}

// The text's string, or array of strings with the kerning between them
// where the face moves a pair, and its operator.
void Mostra(std::string& saida, const std::string& texto, const FacePdf& face) {
  const std::size_t inicio = saida.size();
  saida += "[(";
  bool ajustou = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (i > 0) {
      const double ajuste =
          face.Ajuste(static_cast<unsigned char>(texto[i - 1]),
                      static_cast<unsigned char>(texto[i]));
      if (ajuste != 0) {
        saida += ") ";
        Numero(saida, -ajuste);
        saida += '(';
        ajustou = true;
      }
    }
    Byte(saida, texto[i]);
  }
  if (ajustou) {
    saida += ")] TJ";
  } else {
    saida.erase(inicio, 1);
    saida += ") Tj";
  }
}

}  // namespace

std::string CortaComReticencias(const std::string& texto, const FacePdf& face,
                                double pontos, double largura) {
  const double limite = largura * 1000 / pontos;
  const auto marca = static_cast<unsigned char>(kReticencias);
  double inicio = 0;  // width of the beginning kept so far
  std::size_t fim = 0;
  for (; fim < texto.size(); ++fim) {
    const auto byte = static_cast<unsigned char>(texto[fim]);
    const double ajuste =
        fim > 0 ? face.Ajuste(static_cast<unsigned char>(texto[fim - 1]), byte)
                : 0;
    const double com = inicio + ajuste + face.Largura(byte);
    if (com + face.Ajuste(byte, marca) + face.Largura(marca) > limite) break;
    inicio = com;
  }
  return texto.substr(0, fim) + kReticencias;
}

void EscreveTexto(std::string& conteudo, const FacePdf& face, double pontos,
                  double x, double y, const std::string& texto) {
  conteudo += "BT /";
  conteudo += face.Fonte().GetIdentifier().GetName();
  conteudo += ' ';
  Numero(conteudo, pontos);
  conteudo += "Tf ";
  Numero(conteudo, x);
  Numero(conteudo, y);
  conteudo += "Td ";
  Mostra(conteudo, texto, face);
  conteudo += " ET\n";
}

}  // namespace quv
