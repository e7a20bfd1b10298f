/*
 * Lays out a text table from spans of ColunaTexto: a bold title row over a rule, then one band per
 * row. Each row's values are broken within their columns, up to each column's maximoLinhas.
 */
#include "reports/colunas_texto.h"

#include <algorithm>

#include "base/texto.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

// Room between a column's text and the next column, and below a row.
constexpr double kEspacoColuna = 1.5;
constexpr double kEspacoLinha = 0.8;

}  // namespace

Banda TitulosDasColunas(std::span<const ColunaTexto> colunas) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(7, true);
  for (const ColunaTexto& coluna : colunas)
    AcrescentaTexto(banda, coluna.x, 0, coluna.largura - kEspacoColuna,
                    coluna.titulo, fonte);
  const double base = AlturaLinha(fonte) + 0.5;
  AcrescentaLinha(banda, kEsquerda, base, kLarguraUtil, 0);
  banda.altura = base + 1;
  return banda;
}

Banda LinhaDasColunas(std::span<const ColunaTexto> colunas,
                      std::span<const std::string> valores) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(7);
  double altura = 0;
  // Stops at the shorter span, so extra values are ignored and columns without a value stay empty.
  for (std::size_t i = 0; i < colunas.size() && i < valores.size(); ++i) {
    const ColunaTexto& coluna = colunas[i];
    altura =
        std::max(altura, AcrescentaTextoQuebrado(
                             banda, coluna.x, 0, coluna.largura - kEspacoColuna,
                             Apara(valores[i]), fonte, coluna.maximoLinhas));
  }
  // Because the height starts at 0, the row is as tall as its tallest value plus kEspacoLinha.
  banda.altura = altura + kEspacoLinha;
  return banda;
}

}  // namespace quv
