#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "data/leitor_paradox.h"
#include "pasta_fuzz.h"

// libFuzzer target: the Paradox table reader. The first byte of an input
// chooses the fields asked for (up to eight, of every kind); the rest is
// the table file.

namespace {

// The fields asked for: one of the shapes of the older tables for the
// first choices, else up to seven fields of the kinds the bits tell, texts
// of 1 to 64 bytes.
std::vector<quv::CampoParadox> Campos(std::uint8_t escolha) {
  using quv::CampoDataHora, quv::CampoNumero, quv::CampoTexto;
  switch (escolha) {
    case 0:
      return {CampoNumero(), CampoTexto(14)};
    case 1:
      return {CampoNumero(),   CampoTexto(1),  CampoTexto(14),
              CampoDataHora(), CampoTexto(40), CampoNumero()};
    case 2:
      return {};
    default:
      break;
  }
  std::vector<quv::CampoParadox> campos;
  for (unsigned i = 0; i < escolha % 8u; ++i) {
    switch (((escolha >> 3) + i) & 3u) {
      case 0:
        campos.push_back(CampoNumero());
        break;
      case 1:
        campos.push_back(CampoDataHora());
        break;
      default:
        campos.push_back(CampoTexto(1 + (escolha * (i + 7)) % 64));
        break;
    }
  }
  return campos;
}

const std::string& Arquivo() {
  static PastaFuzz pasta;
  static const std::string arquivo = (pasta.caminho() / "TABELA.DB").string();
  return arquivo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t tamanho) {
  if (tamanho == 0) return 0;
  {
    std::ofstream saida(Arquivo(), std::ios::binary | std::ios::trunc);
    saida.write(reinterpret_cast<const char*>(bytes + 1),
                static_cast<std::streamsize>(tamanho - 1));
  }
  quv::LeTabelaParadox(Arquivo(), Campos(bytes[0]));
  return 0;
}
