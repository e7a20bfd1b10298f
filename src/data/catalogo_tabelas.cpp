/*
 * Builds the whole catalogue. MontaCatalogo places the work tables first, then the reference
 * tables, then the scratch tables from TabelasRascunho. T, I, D and B make columns of each type,
 * and the local Primario and Comum make unique and plain indexes over the columns given. Work
 * tables hold the user's data and TABELAS, whose rows number the numerada tables. Reference tables
 * share their SQL names with the tables GravaReferencias fills, and none of them is numbered.
 */
#include "data/catalogo_tabelas.h"

namespace quv {

// The width counts characters. DDLTabela leaves it out of the SQL.
Coluna T(const char* nome, int largura) {
  return {nome, TipoColuna::Texto, largura, {}};
}
// Integer and date-time columns have a width of 0. TipoSQL creates D columns as TEXT.
Coluna I(const char* nome) { return {nome, TipoColuna::Inteiro, 0, {}}; }
Coluna D(const char* nome) { return {nome, TipoColuna::DataHora, 0, {}}; }
// The width counts bytes. The column is created as BLOB.
Coluna B(const char* nome, int largura) {
  return {nome, TipoColuna::Bytes, largura, {}};
}

namespace {

// Unlike the scratch catalogue's Primario, this one takes its key columns, such as TABELA for
// TABELAS.
Indice Primario(const char* nome, std::vector<std::string> campos) {
  return {nome, std::move(campos), true, true};
}
Indice Comum(const char* nome, std::vector<std::string> campos) {
  return {nome, std::move(campos), false, false};
}

// TabD00 and TABELAS carry no numerada flag; every other work table is numbered.
std::vector<TabelaCatalogo> TabelasTrabalho() {
  using P = PapelTabela;
  // estoquefinal is a virtual column, computed when read and never stored. COALESCE treats a
  // missing count as 0, so ESTOQUEINICIAL 10, TOTALADM 3 and TOTALDESL null give 13. TABESTABCNAE
  // names its own sequence row, because its upper-case SQL name would give QUVESTABCNAE.
  return {
      {"TabD00", "QuvD00", P::Trabalho,
       {I("NUMREG"), T("Versao", 3), T("Salario", 9), I("Competencia"),
        T("TpIdent", 1), T("Identificador", 14), T("Alteracao", 1),
        T("RazaoSoc", 40), T("Endereco", 40), T("Cep", 8), T("Uf", 2),
        T("DDD", 4), T("Telefone", 8), T("Ramal", 5), D("DataCad"),
        T("Contato", 40), T("E_Mail", 50), I("GerouArquivo"),
        T("CpfResponsavel", 11)},
       {Primario("TabD00Index1", {"NUMREG"})}},
      {"TABESTABCAD", "QUVESTABCAD", P::Trabalho,
       {I("NUMREG"), T("TIPOIDENTIFICADOR", 1), T("IDENTIFICADOR", 14),
        T("RAZAOSOCIAL", 40), T("ENDERECO", 40), T("BAIRRO", 20), T("CEP", 8),
        T("UF", 2), T("CNAE", 7), T("MICROEMPRESA", 1), T("NATJUR", 4),
        T("DDD", 4), T("TELEFONE", 8), T("EMAIL", 50)},
       {Primario("TABESTABCADIndex1", {"NUMREG"}),
        Comum("QUVESTABCADI1", {"TIPOIDENTIFICADOR", "IDENTIFICADOR"})},
       true},
      {"TABESTABESTQ", "QUVESTABESTQ", P::Trabalho,
       {I("NUMREG"), I("COMPETENCIA"), T("TIPOIDENTIFICADOR", 1),
        T("IDENTIFICADOR", 14), I("ESTOQUEINICIAL"), I("TOTALADM"),
        I("TOTALDESL"), T("PRIMEIRADECLA", 1), T("ALTERACAO", 1),
        {"estoquefinal", TipoColuna::Inteiro, 0,
         "COALESCE(ESTOQUEINICIAL, 0) + COALESCE(TOTALADM, 0) - "
         "COALESCE(TOTALDESL, 0)"}},
       {Primario("TABESTABESTQIndex1", {"NUMREG"}),
        Comum("QUVESTABESTQI1",
              {"COMPETENCIA", "TIPOIDENTIFICADOR", "IDENTIFICADOR"})},
       true},
      {"TABMOVCAD", "QUVMOVCAD", P::Trabalho,
       {I("NUMREG"), I("COMPETENCIA"), T("TIPOIDENTIFICADOR", 1),
        T("IDENTIFICADOR", 14), T("PISPASEP", 11), T("NOME", 40),
        T("SEXO", 1), T("DATANASCIMENTO", 8), T("GRAUINSTRUCAO", 2),
        T("CBO", 5), T("REMUNERACAO", 10), T("HORATRAB", 2),
        T("DATAADMISSAO", 8), T("CTPS", 8), T("SERIECTPS", 4),
        T("UFCTPS", 2), T("TIPOMOV", 2), T("DIADESL", 2), T("RACACOR", 1),
        T("DEFFISICO", 1), T("Cbo2000", 6), T("APRENDIZ", 10),
        T("TPDEFFISICO", 1), T("CPF", 11), T("CEP", 8)},
       {Primario("TABMOVCADIndex1", {"NUMREG"}),
        Comum("QUVMOVCADI1", {"COMPETENCIA", "TIPOIDENTIFICADOR",
                              "IDENTIFICADOR", "PISPASEP"})},
       true},
      {"TABCADACERTO", "QUVCADACERTO", P::Trabalho,
       {I("NUMREG"), I("COMPETENCIA"), T("TIPOIDENTIFICADOR", 1),
        T("IDENTIFICADOR", 14), T("PISPASEP", 11), T("NOME", 40),
        T("SEXO", 1), T("DATANASCIMENTO", 8), T("GRAUINSTRUCAO", 2),
        T("CBO", 5), T("REMUNERACAO", 10), T("HORATRAB", 2),
        T("DATAADMISSAO", 8), T("CTPS", 8), T("SERIECTPS", 4),
        T("UFCTPS", 2), T("TIPOMOV", 2), T("DIADESL", 2), T("RACACOR", 1),
        T("DEFFISICO", 1), T("ATUALIZACAO", 1), I("COMPTDECL"),
        T("Cbo2000", 6), T("APRENDIZ", 10), T("TPDEFFISICO", 1),
        T("CPF", 11), T("CEP", 8)},
       {Primario("TABCADACERTOIndex1", {"NUMREG"}),
        Comum("QUVACERTOCADI1",
              {"TIPOIDENTIFICADOR", "IDENTIFICADOR", "PISPASEP"}),
        Comum("QUVACERTOCADI2",
              {"COMPETENCIA", "TIPOIDENTIFICADOR", "IDENTIFICADOR"})},
       true},
      {"TABESTABCNAE", "QUVESTABCNAE", P::Trabalho,
       {I("NUMREG"), T("TIPOIDENTIFICADORESTAB", 1),
        T("IDENTIFICADORESTAB", 14), T("CNAE11", 5), T("CNAE20", 7)},
       {Primario("TABESTABCNAEIndex1", {"NUMREG"}),
        Comum("QUVESTABCNAEI1",
              {"TIPOIDENTIFICADORESTAB", "IDENTIFICADORESTAB", "CNAE11"}),
        Comum("QUVESTABCNAEI2",
              {"TIPOIDENTIFICADORESTAB", "IDENTIFICADORESTAB"})},
       true, "TABESTABCNAE"},
      {"TABELAS", "TABELAS", P::Trabalho,
       {T("TABELA", 30), I("VALOR")},
       {Primario("TABELASIndex1", {"TABELA"})}},
  };
}

std::vector<TabelaCatalogo> TabelasReferencia() {
  using P = PapelTabela;
  // TABCNAEDEPARA has only a plain index on A_COD11 and A_COD20, so it has no unique key and
  // repeated pairs are accepted. In TABCEP, CEP holds the 5-digit prefix that GravaMapasCEP
  // writes, and MAPA holds its bitmap, declared 125 bytes wide.
  return {
      {"TABINSTRUCAO", "TABINSTRUCAO", P::Referencia,
       {T("CODIGO", 2), T("DESCRICAO", 45)},
       {Primario("TABINSTRUCAOIndex1", {"CODIGO"})}},
      {"TabRacaCor", "TabRacaCor", P::Referencia,
       {T("Codigo", 2), T("Descricao", 20)},
       {Primario("TabRacaCorIndex1", {"Codigo"})}},
      {"TabDefFisico", "TabDefFisico", P::Referencia,
       {T("Codigo", 1), T("Descricao", 15)},
       {Primario("TabDefFisicoIndex1", {"Codigo"})}},
      {"TABTIPOMOV", "TABTIPOMOV", P::Referencia,
       {T("Codigo", 2), T("Descricao", 35), T("Tipo", 1)},
       {Primario("TABTIPOMOVIndex1", {"Codigo"})}},
      {"TABCNAE", "TABCNAE", P::Referencia,
       {T("A_CODI", 5), T("A_DESC", 72), T("A_FLAG", 1)},
       {Primario("TABCNAEIndex1", {"A_CODI"})}},
      {"TABCNAE20", "TABCNAE20", P::Referencia,
       {T("A_CODI", 7), T("A_DESC", 120), T("A_FLAG", 1)},
       {Primario("TABCNAE20Index1", {"A_CODI"})}},
      {"TABCNAEDEPARA", "TabCnaeDePara", P::Referencia,
       {T("A_COD11", 5), T("A_DESC11", 120), T("A_COD20", 7),
        T("A_DESC20", 120)},
       {Comum("QUVCNAEDEPARAI1", {"A_COD11", "A_COD20"})}},
      {"TABCBO", "TABCBO", P::Referencia,
       {T("C_CODI", 5), T("C_DESC", 72), T("C_NIVEL", 1)},
       {Primario("TABCBOIndex1", {"C_CODI"})}},
      {"TABCBO2000", "TABCBO2000", P::Referencia,
       {T("C_CODI", 6), T("C_DESC", 72), T("C_NIVEL", 1)},
       {Primario("TABCBO2000Index1", {"C_CODI"})}},
      {"TabCBO2000Desativado", "TABCBO2000Desativado", P::Referencia,
       {T("CODANTIGO", 6), T("CODATUAL", 6)},
       {Primario("TabCBO2000DesativadoIndex0", {"CODANTIGO"})}},
      {"TABCBO2000NAOPERMITIDO", "TABCBO2000NAOPERMITIDO", P::Referencia,
       {T("C_CODI", 6), T("C_DESC", 72)},
       {Primario("TABCBO2000NAOPERMITIDOIndex1", {"C_CODI"})}},
      {"TABUF", "TABUF", P::Referencia,
       {T("U_CODI", 2), T("U_DESC", 20), T("U_CEPI", 5), T("U_CEPF", 5),
        T("U_DDD", 30)},
       {Primario("TABUFIndex1", {"U_CODI"})}},
      {"TABCEP", "TABCEP", P::Referencia,
       {T("CEP", 5), B("MAPA", 125)},
       {Primario("TABCEPIndex1", {"CEP"})}},
      {"TABMSG", "TabMsg", P::Referencia,
       {T("CODERRO", 3), T("DESERRO", 65)},
       {Primario("TABMSGIndex1", {"CODERRO"})}},
      {"TABPALAVRAS", "TabPalavras", P::Referencia,
       {T("PALAVRA", 40)},
       {Primario("TABPALAVRASIndex1", {"PALAVRA"})}},
  };
}

}  // namespace

// BuscaTabela returns the first name match in this order, and LinhasSequencia reads the numbered
// tables from it.
std::vector<TabelaCatalogo> MontaCatalogo() {
  std::vector<TabelaCatalogo> catalogo = TabelasTrabalho();
  for (auto& tabela : TabelasReferencia()) catalogo.push_back(tabela);
  for (auto& tabela : TabelasRascunho()) catalogo.push_back(tabela);
  return catalogo;
}

}  // namespace quv
