/*
 * Parses the extract key text by splitting it at commas and trimming each part. It then requires a
 * six-digit password and two decimal keys that fit in 32 bits.
 */
#include "params/chave_extrato.h"

#include <charconv>
#include <vector>

#include "base/texto.h"

namespace quv {

namespace {

// The parts of the text between commas, trimmed.
std::vector<std::string_view> Partes(std::string_view texto) {
  std::vector<std::string_view> partes;
  for (;;) {
    auto virgula = texto.find(',');
    // A text without commas gives one part; "1,,2" gives an empty middle part, which Le32Bits
    // refuses.
    partes.push_back(Aparado(texto.substr(0, virgula)));
    if (virgula == std::string_view::npos) return partes;
    texto.remove_prefix(virgula + 1);
  }
}

std::optional<std::uint32_t> Le32Bits(std::string_view texto) {
  // Ten digits bound the length, and from_chars reports values above 4294967295 as out of range.
  // The digit check also refuses signs.
  if (texto.empty() || texto.size() > 10 || !SoDigitos(texto)) return {};
  std::uint32_t valor = 0;
  auto [fim, erro] =
      std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size()) return {};
  return valor;
}

}  // namespace

std::optional<ChaveExtrato> LeChaveExtrato(std::string_view texto) {
  std::vector<std::string_view> partes = Partes(texto);
  // A trailing comma makes a fourth, empty part, so the count check fails.
  if (partes.size() != 3 || partes[0].size() != 6 || !SoDigitos(partes[0]))
    return {};
  auto mult = Le32Bits(partes[1]);
  auto add = Le32Bits(partes[2]);
  if (!mult || !add) return {};
  return ChaveExtrato{std::string(partes[0]), *mult, *add};
}

}  // namespace quv
