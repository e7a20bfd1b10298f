/*
 * Writes extract text the way the extract file lays it out. LinhaExtrato places each value at its
 * field's 1-based start column. FechaTextoExtrato computes CRCExtrato, appends it to the last line
 * and joins every line with the line ending.
 */
#include "extrato/extrato_escrita.h"

#include "base/texto.h"

namespace quv {

std::string LinhaExtrato(char tipo, std::span<const CampoExtrato> campos,
                         const std::map<std::string, std::string>& valores) {
  std::string linha(1, tipo);
  for (const CampoExtrato& campo : campos) {
    // Positions are 1-based: for example, a field starting at 10 needs nine characters before it,
    // so a shorter line is padded with blanks.
    if (linha.size() < campo.inicio - 1) linha.resize(campo.inicio - 1, ' ');
    auto valor = valores.find(campo.coluna);
    std::string texto = valor == valores.end() ? "" : valor->second;
    texto = campo.contagem ? PreencheEsquerda(texto, '0', campo.largura)
                           : texto.substr(0, campo.largura);
    // After zero-filling or cutting, resize makes the text exactly the field's width: it cuts a
    // long count and pads a short text with blanks.
    texto.resize(campo.largura, ' ');
    // Everything from the field's start onward is replaced, so the line ends at the last field
    // written.
    linha.replace(campo.inicio - 1, std::string::npos, texto);
  }
  return linha;
}

std::string FechaTextoExtrato(std::vector<std::string> linhas,
                              std::string_view fimLinha) {
  std::vector<std::string_view> vistas(linhas.begin(), linhas.end());
  // The CRC is computed over the lines followed by one empty entry.
  vistas.emplace_back();
  std::string crc = CRCExtrato(vistas);
  // An empty list gets one line so the CRC still has a line to go on. The views used above were
  // already consumed, so growing the vector is harmless.
  if (linhas.empty()) linhas.emplace_back();
  linhas.back() += PreencheEsquerda(crc, ' ', 5);
  std::string texto;
  for (const std::string& linha : linhas) texto.append(linha).append(fimLinha);
  return texto;
}

}  // namespace quv
