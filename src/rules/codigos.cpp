#include "rules/codigos.h"

#include <array>

#include "base/texto.h"
#include "rules/referencias.h"

namespace quv {

namespace {

constexpr std::size_t kTamanhoBase36 = 8;

// The table of the CRC-16 polynomial 0x1021, most significant bit first.
constexpr std::array<uint16_t, 256> MontaTabelaCRC16() {
  std::array<uint16_t, 256> tabela{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i << 8;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1;
    tabela[i] = static_cast<uint16_t>(crc);
  }
  return tabela;
}

constexpr std::array<uint16_t, 256> kTabelaCRC16 = MontaTabelaCRC16();

// kTabelasCRC16[k][b]: the CRC of byte b followed by k zero bytes. Since the
// CRC is linear, the CRC after eight bytes is the xor of each byte's entry
// (the first two bytes xored with the CRC so far), so eight bytes take
// eight independent lookups instead of a chain of eight.
constexpr std::array<std::array<uint16_t, 256>, 8> MontaTabelasCRC16() {
  std::array<std::array<uint16_t, 256>, 8> tabelas{};
  tabelas[0] = kTabelaCRC16;
  for (std::size_t k = 1; k < 8; ++k)
    for (unsigned b = 0; b < 256; ++b) {
      uint16_t crc = tabelas[k - 1][b];
      tabelas[k][b] =
          static_cast<uint16_t>((crc << 8) ^ kTabelaCRC16[crc >> 8]);
    }
  return tabelas;
}

constexpr auto kTabelasCRC16 = MontaTabelasCRC16();

std::string EmBase36(unsigned long long numero) {
  static const char kDigitos[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string saida;
  do {
    saida.insert(saida.begin(), kDigitos[numero % 36]);
    numero /= 36;
  } while (numero > 0);
  return saida;
}

}  // namespace

std::string CodigoBase36(std::string_view tipo,
                         std::string_view identificador) {
  std::string prefixo;
  std::string parte;
  if (tipo == "1") {
    prefixo = "0";
    parte = identificador.substr(0, 12);
  } else if (tipo == "2" && identificador.size() > 2) {
    prefixo = "1";
    parte = identificador.substr(2, 11);
  } else {
    return "";
  }
  parte = Apara(parte);
  if (parte.empty() || !SoDigitos(parte)) return "";
  std::string decimal = prefixo + PreencheEsquerda(parte, '0', 12);
  return PreencheEsquerda(EmBase36(std::stoull(decimal)), '0', kTamanhoBase36);
}

uint16_t AtualizaCRC16(const char* dados, std::size_t tamanho, uint16_t crc) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(dados);
  std::size_t i = 0;
  for (; i + 8 <= tamanho; i += 8) {
    const auto& t = kTabelasCRC16;
    crc = static_cast<uint16_t>(
        t[7][(crc >> 8) ^ bytes[i]] ^ t[6][(crc & 0xFF) ^ bytes[i + 1]] ^
        t[5][bytes[i + 2]] ^ t[4][bytes[i + 3]] ^ t[3][bytes[i + 4]] ^
        t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]]);
  }
  for (; i < tamanho; ++i)
    crc = static_cast<uint16_t>(kTabelaCRC16[((crc >> 8) ^ bytes[i]) & 0xFF] ^
                                ((crc & 0xFF) << 8));
  return crc;
}

std::string ConverteCBO(std::string_view codigo,
                        const Referencias& referencias) {
  const std::string_view* atual = referencias.CBOAtual(codigo);
  if (atual == nullptr) return std::string(codigo);
  return PreencheEsquerda(Apara(*atual), '0', 6);
}

std::string TipoArquivo(const std::vector<std::string>& linhas) {
  bool temAcerto = false;
  for (const std::string& linha : linhas) {
    if (linha.empty()) continue;
    if (linha[0] == 'C' || linha[0] == 'c') return "C";
    if (linha[0] == 'X' || linha[0] == 'x') temAcerto = true;
  }
  return temAcerto ? "X" : "C";
}

}  // namespace quv
