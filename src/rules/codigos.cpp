/*
 * Derives codes from data: an establishment's eight-character base-36 code from its CNPJ or CEI,
 * the current code of a deactivated CBO through the reference tables, and a file's kind from the
 * first letter of its lines. Each function stands alone and keeps no state.
 */
#include "rules/codigos.h"

#include "base/texto.h"
#include "rules/referencias.h"

namespace quv {

namespace {

constexpr std::size_t kTamanhoBase36 = 8;

// Digits are produced from the lowest up, each inserted at the front. The do-while gives "0" for
// zero. Example: 71 is 1×36 + 35, so "1Z".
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
  // At most 1 + 12 digits, so stoull always fits. Example: tipo "1" and "12345678000195" keep
  // "123456780001", giving "0123456780001".
  std::string decimal = prefixo + PreencheEsquerda(parte, '0', 12);
  return PreencheEsquerda(EmBase36(std::stoull(decimal)), '0', kTamanhoBase36);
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
    // The first "C" line decides at once, whatever comes after it.
    if (linha[0] == 'C' || linha[0] == 'c') return "C";
    if (linha[0] == 'X' || linha[0] == 'x') temAcerto = true;
  }
  return temAcerto ? "X" : "C";
}

}  // namespace quv
