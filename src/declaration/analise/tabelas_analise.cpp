/*
 * Reads the analyser's result tables back into row structs, each text column converted from the
 * database's UTF-8 to Windows-1252, and puts errors given in written order into the order they are
 * read back in. The warning queries select the columns named by ListaColunasAviso and fill rows
 * through ColunasAviso, and both come from one column table, so the k-th selected column lands in
 * the k-th listed member.
 */
#include "declaration/analise/tabelas_analise.h"

#include <algorithm>
#include <tuple>

#include "base/cp1252.h"
#include "declaration/analise/avisos_analise.h"

namespace quv {

namespace {

// Column `coluna` of the current row as Windows-1252.
std::string Coluna(const Comando& consulta, int coluna) {
  return Utf8ParaCp1252(consulta.Visao(coluna));
}

// The rows of a query over the warning columns, in the order of
// ListaColunasAviso.
std::vector<LinhaAviso> LinhasAviso(Comando& consulta) {
  std::vector<LinhaAviso> avisos;
  while (consulta.Proxima()) {
    LinhaAviso aviso;
    int posicao = 0;
    // posicao counts the selected columns; reordering the column table changes the SELECT list and
    // this mapping together, so the two stay in step.
    for (const ColunaAviso& coluna : ColunasAviso())
      aviso.*coluna.campo = Coluna(consulta, posicao++);
    avisos.push_back(std::move(aviso));
  }
  return avisos;
}

}  // namespace

std::vector<LinhaErro> LeErros(Banco& banco) {
  Comando consulta(banco,
                   "SELECT Registro, Sequenci, RecNo, Identifi, CampoErr, "
                   "Mensagem FROM QuvErro ORDER BY Sequenci, RecNo, NUMREG");
  std::vector<LinhaErro> erros;
  while (consulta.Proxima())
    erros.push_back({Coluna(consulta, 0), Coluna(consulta, 1),
                     Coluna(consulta, 2), Coluna(consulta, 3),
                     Coluna(consulta, 4), Coluna(consulta, 5)});
  return erros;
}

// Sequencia and RecNo compare as byte strings, so "10" sorts before "9"; stable_sort keeps the
// written order among equal pairs, where LeErros falls back to NUMREG.
std::vector<LinhaErro> ErrosEmOrdem(std::vector<LinhaErro> erros) {
  std::stable_sort(
      erros.begin(), erros.end(), [](const LinhaErro& a, const LinhaErro& b) {
        return std::tie(a.sequencia, a.recNo) < std::tie(b.sequencia, b.recNo);
      });
  return erros;
}

std::vector<LinhaAviso> LeAvisos(Banco& banco, const std::string& categoria) {
  Comando& consulta =
      banco.Preparado("SELECT " + ListaColunasAviso() +
                      " FROM QuvPisZerado WHERE TIPOARQUIVO = ?1 "
                      "ORDER BY TIPOREG, PISPASEP, NUMREG");
  // The category is converted to UTF-8 before binding because the table's text is stored as UTF-8
  // and compared there.
  consulta.Liga(1, Cp1252ParaUtf8(categoria));
  return LinhasAviso(consulta);
}

std::vector<LinhaAviso> LeTodosAvisos(Banco& banco) {
  return LinhasAviso(banco.Preparado(
      "SELECT " + ListaColunasAviso() +
      " FROM QuvPisZerado ORDER BY TIPOARQUIVO, TIPOREG, PISPASEP, NUMREG"));
}

std::vector<LinhaOcorrencia> LeOcorrencias(Banco& banco) {
  Comando consulta(banco,
                   "SELECT Tipo, Identificador, RazaoSoc, Ocorrencia "
                   "FROM QuvCaso6 ORDER BY NUMREG");
  std::vector<LinhaOcorrencia> ocorrencias;
  while (consulta.Proxima())
    ocorrencias.push_back({Coluna(consulta, 0), Coluna(consulta, 1),
                           Coluna(consulta, 2), Coluna(consulta, 3)});
  return ocorrencias;
}

}  // namespace quv
