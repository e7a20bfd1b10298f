/*
 * Builds the code lookup list. A bold header holds the "CÓDIGO" and "DESCRIÇÃO" captions over a
 * rule, then each row becomes one band in the given order. The bands go to a header-managing
 * report, and the result of its Conclui is returned. Each row's height follows its description,
 * which may wrap to three lines.
 */
#include "reports/relatorio_cod_desc.h"

#include <algorithm>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/banda.h"
#include "reports/metrica_fonte.h"

namespace quv {

namespace {

constexpr double kXCodigo = 10;
constexpr double kXDescricao = 35;
// The code column stops 1.5 units short of the description column to leave a gap: 35 - 10 - 1.5 =
// 23.5 wide.
constexpr double kLarguraCodigo = kXDescricao - kXCodigo - 1.5;
// The description runs from x 35 to the right edge of the usable width.
constexpr double kLarguraDescricao = kEsquerda + kLarguraUtil - kXDescricao;
constexpr std::size_t kLinhasDescricao = 3;

Banda Colunas() {
  Banda banda;
  const Fonte fonte = FonteRelatorio(8, true);
  AcrescentaTexto(banda, kXCodigo, 0, kLarguraCodigo, "CÓDIGO"_cp, fonte);
  AcrescentaTexto(banda, kXDescricao, 0, kLarguraDescricao, "DESCRIÇÃO"_cp,
                  fonte);
  // The rule sits half a unit below the caption text, and the band ends one unit below the rule.
  const double base = AlturaLinha(fonte) + 0.5;
  AcrescentaLinha(banda, kEsquerda, base, kLarguraUtil, 0);
  banda.altura = base + 1;
  return banda;
}

Banda Linha(const LinhaConsulta& linha) {
  Banda banda;
  const Fonte fonte = FonteRelatorio(8);
  AcrescentaTexto(banda, kXCodigo, 0, kLarguraCodigo, Apara(linha.codigo),
                  fonte);
  double altura =
      AcrescentaTextoQuebrado(banda, kXDescricao, 0, kLarguraDescricao,
                              Apara(linha.descricao), fonte, kLinhasDescricao);
  // A row is as tall as its wrapped description but never less than one line, even when the
  // description is empty, plus half a unit of spacing.
  banda.altura = std::max(altura, AlturaLinha(fonte)) + 0.5;
  return banda;
}

}  // namespace

Relatorio TRelCodDesc(const std::vector<LinhaConsulta>& linhas,
                      const std::string& titulo1, const std::string& titulo2,
                      const std::string& titulo3, const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  relatorio.DefineTitulos(titulo1, titulo2, titulo3);
  relatorio.CabecalhoColunas(Colunas());
  for (const LinhaConsulta& linha : linhas) relatorio.Detalhe(Linha(linha));
  return relatorio.Conclui();
}

}  // namespace quv
