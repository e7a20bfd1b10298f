/*
 * Decides which viewer fields offer a code lookup and runs it. Consulta builds a ConsultaCodigo,
 * using the shared choosers for CNAE, CBO and UF and using Pesquisa for the other tables. It hands
 * that lookup to the interaction and puts the returned code in the field. The field's current text
 * is where the lookup starts.
 */
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/consulta/ModeloConsultaArquivo.h"
#include "declaration/layout/layout.h"
#include "rules/consulta_codigo.h"

// The code lookups of the file viewer's fields.

namespace quv {

namespace {

using C = CampoConsulta;

// A code lookup of a table the shared code choosers do not cover.
ConsultaCodigo Pesquisa(const char* tabela, const char* titulo,
                        const char* mascara, const char* janela,
                        const char* legenda, const std::string& inicio) {
  // Every table searched this way keeps its code in CODIGO and its text in DESCRICAO. `titulo`
  // becomes the middle of the report's three title lines, and `janela` becomes the window's title.
  ConsultaCodigo consulta;
  consulta.tabela = tabela;
  consulta.colunaCodigo = "CODIGO";
  consulta.colunaDescricao = "DESCRICAO";
  consulta.mascara = mascara;
  consulta.titulo = janela;
  consulta.legendaCodigo = legenda;
  consulta.titulosRelatorio = {"", titulo, ""};
  consulta.codigoInicial = inicio;
  return consulta;
}

}  // namespace

// Nine fields have a lookup. Any other field, the choice boxes included, answers false.
bool ModeloConsultaArquivo::TemConsulta(CampoConsulta campo) const {
  switch (campo) {
    case C::edtUFA:
    case C::edtUFB:
    case C::edtUFCTPS:
    case C::medCNAE:
    case C::edtTipoMovimento:
    case C::edtInstrucao:
    case C::edtCBO:
    case C::edtRacaCor:
    case C::edtTipoDeficiencia:
      return true;
    default:
      return false;
  }
}

bool ModeloConsultaArquivo::Consulta(CampoConsulta campo) {
  // Nothing opens for a read-only record or a closed field, such as the kind of disability while
  // the person has none.
  if (!TemConsulta(campo) || !CampoHabilitado(campo) || SomenteLeitura())
    return false;
  const std::string& inicio = Texto(campo);
  ConsultaCodigo consulta;
  switch (campo) {
    case C::medCNAE:
      consulta = ConsultaDeEscolha(TabelaConsulta::Cnae, inicio);
      break;
    case C::edtCBO:
      consulta = ConsultaDeEscolha(TabelaConsulta::Cbo, inicio);
      break;
    case C::edtTipoMovimento:
      consulta =
          Pesquisa("TABTIPOMOV", "RELAÇÃO DE TIPOS DE MOVIMENTO"_cp, "99;0;_",
                   "Consulta Tipo de Movimento", "Tipo de Movimento", inicio);
      break;
    case C::edtInstrucao:
      consulta = Pesquisa("TABINSTRUCAO", "RELAÇÃO DE GRAU DE INSTRUÇÃO"_cp,
                          "9;0;_", "Consulta Grau de Instrução"_cp,
                          "Grau de Instrução"_cp, inicio);
      break;
    case C::edtRacaCor:
      consulta =
          Pesquisa("TABRACACOR", "RELAÇÃO DA TABELA RAÇA/COR"_cp, "#;0;_",
                   "Consulta Raça/Cor"_cp, "Raça/Cor"_cp, inicio);
      break;
    case C::edtTipoDeficiencia:
      consulta = Pesquisa("TABDEFFISICO",
                          "RELAÇÃO DA TABELA DE TIPO DE DEFICIÊNCIA"_cp,
                          "#;0;_", "Consulta Tipo de Deficiência"_cp,
                          "Tipo de Deficiência"_cp, inicio);
      break;
    // Only the three UF fields reach this branch, since TemConsulta let through just the nine
    // fields listed.
    default:
      consulta = ConsultaDeUF(inicio);
      break;
  }
  std::string codigo;
  // A cancelled lookup leaves the field as it was. An accepted code is placed without running the
  // field's check.
  if (!interacao_.ConsultaCodigoDescricao(consulta, codigo)) return false;
  Campo(campo) = codigo;
  return true;
}

}  // namespace quv
