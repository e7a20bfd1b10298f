#include <vector>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "params/parametros_sistema.h"
#include "registers/consulta_codigo.h"
#include "registers/tabela_consulta.h"
#include "reports/relatorio_cod_desc.h"

namespace quv::cli {

namespace {

// --lista: the table's printed list written as PDF, restricted to the codes
// beginning with the code given, if any.
int GravaLista(TabelaConsulta tabela, const Argumentos& argumentos,
               TDataMod& dados) {
  std::string inicio;
  if (argumentos.posicionais.size() == 2) inicio = argumentos.posicionais[1];
  std::vector<CodigoDescricao> linhas =
      LinhasDaLista(dados.banco(), tabela, Utf8ParaCp1252(inicio));
  if (linhas.empty()) {
    Escreve(LegendaCodigo(tabela) + " não encontrado."_cp);
    return kSaidaNegativa;
  }
  ParametrosSistema parametros = CarregaParametros(dados.banco());
  Relatorio relatorio =
      TRelCodDesc(linhas, "", Fatos(tabela).tituloLista, "",
                  Emissao{parametros.DataSistema, parametros.Versao});
  return GravaRelatorioPdf(relatorio, argumentos.Valor("lista"))
             ? kSaidaOk
             : kSaidaNegativa;
}

}  // namespace

int Codigo(const Argumentos& argumentos, const std::string& pastaDados) {
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "lista")
      return UsoErrado("Opção desconhecida: --"_cp + nome + ".");
  const bool lista = argumentos.Tem("lista");
  const std::size_t quantidade = argumentos.posicionais.size();
  if (quantidade != 2 && !(lista && quantidade == 1))
    return UsoErrado(
        "Informe a tabela e o código: quvcli codigo "_cp
        "cbo|cnae|uf CODIGO.");
  auto tabela = TabelaDeConsulta(argumentos.posicionais[0]);
  if (!tabela)
    return UsoErrado("Tabela desconhecida: " + argumentos.posicionais[0] +
                     " (use cbo, cnae ou uf).");
  if (auto recusa = RecusaOpcoesPdf(argumentos, {"lista"})) return *recusa;
  auto dados = AbreDados(pastaDados);
  if (lista) return GravaLista(*tabela, argumentos, *dados);
  auto descricao = DescricaoDoCodigo(*tabela, argumentos.posicionais[1],
                                     dados->referencias());
  if (!descricao) {
    Escreve(LegendaCodigo(*tabela) + " não encontrado."_cp);
    return kSaidaNegativa;
  }
  Escreve(*descricao);
  return kSaidaOk;
}

}  // namespace quv::cli
