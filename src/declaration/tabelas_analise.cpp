/*
 * Reads three result tables of the analysis (errors from QuvErro, warnings of one file type from
 * QuvPisZerado, occurrences from QuvCaso6) into vectors of rows. Each field goes through Coluna,
 * which turns the database's UTF-8 text into Windows-1252. Each reader steps its query with
 * Proxima until no row is left, so an empty table gives an empty vector.
 */
#include "declaration/tabelas_analise.h"

#include "base/cp1252.h"

namespace quv {

namespace {

// Column `coluna` of the current row as Windows-1252.
std::string Coluna(const Comando& consulta, int coluna) {
  return Utf8ParaCp1252(consulta.Texto(coluna));
}

}  // namespace

std::vector<LinhaErro> LeErros(Banco& banco) {
  Comando consulta(banco,
                   "SELECT Registro, Sequenci, RecNo, Identifi, CampoErr, "
                   "Mensagem FROM QuvErro ORDER BY Sequenci, RecNo, NUMREG");
  std::vector<LinhaErro> erros;
  // The six values fill LinhaErro in the SELECT's column order, from Registro at 0 to Mensagem at
  // 5.
  while (consulta.Proxima())
    erros.push_back({Coluna(consulta, 0), Coluna(consulta, 1),
                     Coluna(consulta, 2), Coluna(consulta, 3),
                     Coluna(consulta, 4), Coluna(consulta, 5)});
  return erros;
}

std::vector<LinhaAviso> LeAvisos(Banco& banco, const std::string& categoria) {
  Comando consulta(
      banco,
      "SELECT TIPOARQUIVO, TIPOREG, SEQUENCIA, PISPASEP, NOME, REMUNERACAO, "
      "HORATRAB, DATANASCIMENTO, CBODESATIVADO, CBO, DESCCBO, INSTRUCAO, "
      "DESCINSTRUCAO, IDENTIFICACAO, RAZAOSOCIAL, CNAEDESATIVADO, CNAE, "
      "DESCCNAE FROM QuvPisZerado WHERE TIPOARQUIVO = ?1 "
      "ORDER BY TIPOREG, PISPASEP, NUMREG");
  // The category arrives in Windows-1252 but is compared with stored UTF-8 text, so it is
  // converted before binding.
  consulta.Liga(1, Cp1252ParaUtf8(categoria));
  std::vector<LinhaAviso> avisos;
  while (consulta.Proxima()) {
    LinhaAviso a;
    // The pointers are in SELECT order, so the loop below reads column i into the i-th field; a
    // new column needs its pointer at the same place.
    std::string* campos[] = {
        &a.categoria,     &a.tipoRegistro,  &a.sequencia,   &a.pisPasep,
        &a.nome,          &a.remuneracao,   &a.horaTrab,    &a.dataNascimento,
        &a.cboDesativado, &a.cbo,           &a.descCbo,     &a.instrucao,
        &a.descInstrucao, &a.identificacao, &a.razaoSocial, &a.cnaeDesativado,
        &a.cnae,          &a.descCnae};
    for (int i = 0; i < 18; ++i) *campos[i] = Coluna(consulta, i);
    avisos.push_back(std::move(a));
  }
  return avisos;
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
