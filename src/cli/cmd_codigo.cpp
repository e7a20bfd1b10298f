#include <vector>

#include "cli/base.h"
#include "cli/comandos.h"
#include "cli/relatorios_pdf.h"
#include "cli/saida.h"
#include "data/banco.h"
#include "params/parametros_sistema.h"
#include "registers/consulta_codigo.h"
#include "reports/relatorio_cod_desc.h"
#include "rules/cp1252.h"
#include "rules/texto.h"

namespace quv::cli {

namespace {

// Title line 2 of a table's printed list.
std::string TituloDaLista(TabelaConsulta tabela) {
  switch (tabela) {
    case TabelaConsulta::Cbo:
      return "RELA\xC7\xC3O DE CBO";
    case TabelaConsulta::Cnae:
      return "RELA\xC7\xC3O DA TABELA DE ATIVIDADES ECON\xD4MICA";
    case TabelaConsulta::Uf:
      break;
  }
  return "RELA\xC7\xC3O DA TABELA DE UNIDADES DE FEDERA\xC7\xC3O";
}

// The lookup window's query of the table, in code order; CNAE codes
// flagged "1" are never listed.
const char* ConsultaDaLista(TabelaConsulta tabela) {
  switch (tabela) {
    case TabelaConsulta::Cbo:
      return "SELECT C_CODI, C_DESC FROM TABCBO2000 ORDER BY C_CODI";
    case TabelaConsulta::Cnae:
      return "SELECT A_CODI, A_DESC FROM TABCNAE20 "
             "WHERE IFNULL(A_FLAG, '') <> '1' ORDER BY A_CODI";
    case TabelaConsulta::Uf:
      break;
  }
  return "SELECT U_CODI, U_DESC FROM TABUF ORDER BY U_CODI";
}

// The code as the lookup window's code field takes it: CNAE without its
// punctuation, UF in capitals.
std::string CodigoDigitado(TabelaConsulta tabela, const std::string& codigo) {
  std::string chave = Apara(codigo);
  if (tabela == TabelaConsulta::Cnae) return RemovePontuacao(chave);
  if (tabela == TabelaConsulta::Uf) return Maiusculas(chave);
  return chave;
}

// The rows of the table whose code begins with `inicio` (all of them when
// it is empty), in code order.
std::vector<CodigoDescricao> LinhasDaLista(TabelaConsulta tabela,
                                           const std::string& inicio,
                                           Banco& banco) {
  std::vector<CodigoDescricao> linhas;
  Comando consulta(banco, ConsultaDaLista(tabela));
  while (consulta.Proxima()) {
    std::string codigo = Utf8ParaCp1252(consulta.Texto(0));
    if (codigo.starts_with(inicio))
      linhas.push_back({codigo, Utf8ParaCp1252(consulta.Texto(1)), ""});
  }
  return linhas;
}

// --lista: the table's printed list written as PDF, restricted to the codes
// beginning with the code given, if any.
int GravaLista(TabelaConsulta tabela, const Argumentos& argumentos,
               TDataMod& dados) {
  std::string inicio;
  if (argumentos.posicionais.size() == 2)
    inicio = CodigoDigitado(tabela, argumentos.posicionais[1]);
  std::vector<CodigoDescricao> linhas =
      LinhasDaLista(tabela, inicio, dados.banco());
  if (linhas.empty()) {
    Escreve(LegendaCodigo(tabela) + " n\xE3o encontrado.");
    return kSaidaNegativa;
  }
  ParametrosSistema parametros = CarregaParametros(dados.banco());
  Relatorio relatorio =
      TRelCodDesc(linhas, "", TituloDaLista(tabela), "",
                  Emissao{parametros.DataSistema, parametros.Versao});
  return GravaRelatorioPdf(relatorio, argumentos.Valor("lista"))
             ? kSaidaOk
             : kSaidaNegativa;
}

}  // namespace

int Codigo(const Argumentos& argumentos, const std::string& pastaDados) {
  for (const auto& [nome, valor] : argumentos.opcoes)
    if (nome != "lista")
      return UsoErrado("Op\xE7\xE3o desconhecida: --" + nome + ".");
  const bool lista = argumentos.Tem("lista");
  const std::size_t quantidade = argumentos.posicionais.size();
  if (quantidade != 2 && !(lista && quantidade == 1))
    return UsoErrado("Informe a tabela e o c\xF3" "digo: quvcli codigo "
                     "cbo|cnae|uf CODIGO.");
  auto tabela = TabelaDeConsulta(argumentos.posicionais[0]);
  if (!tabela)
    return UsoErrado("Tabela desconhecida: " + argumentos.posicionais[0] +
                     " (use cbo, cnae ou uf).");
  if (auto recusa = RecusaOpcoesPdf(argumentos, {"lista"})) return *recusa;
  auto dados = AbreDados(pastaDados);
  if (!dados) return kSaidaUsoErrado;
  if (lista) return GravaLista(*tabela, argumentos, *dados);
  auto descricao = DescricaoDoCodigo(*tabela, argumentos.posicionais[1],
                                     dados->referencias());
  if (!descricao) {
    Escreve(LegendaCodigo(*tabela) + " n\xE3o encontrado.");
    return kSaidaNegativa;
  }
  Escreve(*descricao);
  return kSaidaOk;
}

}  // namespace quv::cli
