#include "rules/codigos.h"

#include <array>

#include "rules/referencias.h"
#include "base/texto.h"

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

std::string CodigoBase36(const std::string& tipo,
                         const std::string& identificador) {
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
  for (std::size_t i = 0; i < tamanho; ++i) {
    unsigned b = static_cast<unsigned char>(dados[i]);
    crc = static_cast<uint16_t>(kTabelaCRC16[((crc >> 8) ^ b) & 0xFF] ^
                                ((crc & 0xFF) << 8));
  }
  return crc;
}

std::string ConverteCBO(const std::string& codigo,
                        const Referencias& referencias) {
  const std::string* atual = referencias.CBOAtual(codigo);
  if (atual == nullptr) return codigo;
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
