#include "declaration/layout/campos_no_lugar.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

namespace quv {

namespace {

// Marks the bytes of a name that RemoveAcentos may change besides its
// blanks at the end: control characters (the tab among them), the signs it
// blanks and every byte beyond ASCII.
constexpr std::array<bool, 256> MontaMarcasNome() {
  std::array<bool, 256> marcas{};
  for (std::size_t b = 0; b < marcas.size(); ++b)
    marcas[b] = b < ' ' || b >= 0x7F;
  for (unsigned char sinal : std::string_view("`~^'?!")) marcas[sinal] = true;
  return marcas;
}

constexpr std::array<bool, 256> kMarcasNome = MontaMarcasNome();

// The field without its blanks at the end, eight at a time: a name seldom
// fills its field.
std::span<const char> SemBrancosNoFim(std::span<const char> campo) {
  constexpr char kBrancos[] = "        ";
  constexpr std::size_t kOito = sizeof kBrancos - 1;
  std::size_t fim = campo.size();
  while (fim >= kOito &&
         std::memcmp(campo.data() + fim - kOito, kBrancos, kOito) == 0)
    fim -= kOito;
  return campo.first(fim);
}

// The length of a name already as RemoveAcentos leaves it — neither a
// blank first nor a marked byte, its blanks at the end blanks already — or
// none for another name.
std::optional<std::size_t> TamanhoSeNormalizado(std::span<const char> campo) {
  const std::span<const char> nome = SemBrancosNoFim(campo);
  bool marcado = EhBrancoOuControle(campo.front());
  for (char c : nome) marcado |= kMarcasNome[static_cast<unsigned char>(c)];
  if (marcado) return std::nullopt;
  std::size_t tamanho = nome.size();
  while (tamanho > 0 && nome[tamanho - 1] == ' ') --tamanho;
  return tamanho;
}

}  // namespace

void MoveParaADireita(std::span<char> campo) {
  std::string_view valor = Aparado({campo.data(), campo.size()});
  const std::size_t zeros = campo.size() - valor.size();
  std::memmove(campo.data() + zeros, valor.data(), valor.size());
  std::fill_n(campo.data(), zeros, '0');
}

std::size_t SemAcentosNoLugar(std::span<char> campo) {
  if (std::optional<std::size_t> tamanho = TamanhoSeNormalizado(campo))
    return *tamanho;
  const std::size_t tamanho = RemoveAcentos(campo);
  std::fill(campo.begin() + static_cast<std::ptrdiff_t>(tamanho), campo.end(),
            ' ');
  return tamanho;
}

}  // namespace quv
