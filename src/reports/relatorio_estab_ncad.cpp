/*
 * Prints the establishments that are in the file but not declared. The titles are fixed, there is
 * no column header, and each identification is trimmed into its own one-line band across the
 * usable width, in the given order.
 */
#include "reports/relatorio_estab_ncad.h"

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "reports/banda.h"
#include "reports/metrica_fonte.h"

namespace quv {

Relatorio TRelRegBNDecl(const std::vector<std::string>& identificacoes,
                        const Emissao& emissao) {
  TRelCabecalho relatorio(emissao);
  relatorio.DefineTitulos(
      "",
      "RELAÇÃO DE ESTABELECIMENTOS EXISTENTES NO ARQUIVO E NÃO "_cp
      "DECLARADOS NO QUV",
      "PARA GERAR O ARQUIVO, ESTES ESTABELECIMENTOS DEVEM SER CADASTRADOS NO "
      "QUV");
  const Fonte fonte = FonteRelatorio(8);
  for (const std::string& identificacao : identificacoes) {
    Banda banda;
    AcrescentaTexto(banda, kEsquerda, 0, kLarguraUtil, Apara(identificacao),
                    fonte);
    // The height allows one line of text plus half a unit of spacing.
    banda.altura = AlturaLinha(fonte) + 0.5;
    relatorio.Detalhe(std::move(banda));
  }
  return relatorio.Conclui();
}

}  // namespace quv
